// SPDX-License-Identifier: GPL-3.0-or-later
// `ztx render FILE -o OUT.png [--scale N] [--tiles SHEET.png]`: the board as
// the game draws it, from the shipped tile sheet, scaled by nearest
// neighbour.
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "BoardPicture.h"
#include "Subcommands.h"
#include "board/Failure.h"
#include "board/ScreenFile.h"
#include "board/SystemFiles.h"
#include "frontend/BuiltInAssets.h"
#include "frontend/PictureNames.h"
#include "frontend/PngCodec.h"

namespace ztx::tool {
namespace {

// Draws one screen file into a PNG: Render gets a tile sheet, has the board drawn and encoded with
// it, and writes the bytes out. Each stage ends the run with a message and status 1 when it fails,
// so nothing is written unless the picture was made. AddRender fills the options before Render
// runs.
struct RenderOptions {
    std::string file;
    std::string out;
    std::string tiles;  // empty: the sheet built into the tool
    int scale = 1;
};

// Gives none when a named file can't be read, which Render reports; an empty path never touches
// the disk.
std::optional<frontend::Image> ReadSheet(const std::string& path) {
    if (path.empty()) return frontend::DecodePng(frontend::BuiltInAsset(frontend::pictures::kTiles));
    const std::optional<std::string> bytes = os::ReadWholeFile(path);
    if (!bytes) return std::nullopt;
    return frontend::DecodePng(frontend::AssetBytes(bytes->begin(), bytes->end()));
}

// Replaced whole, as a screen file is, through the game's own file layer.
bool WritePicture(const std::string& path, const std::vector<std::uint8_t>& png) {
    // An empty buffer holds no picture, so it counts as a failure and a file already at `path` is
    // left as it was.
    if (png.empty()) return false;
    try {
        // The size is passed along because PNG data holds zero bytes, which would end a plain C
        // string early.
        WriteScreenFile(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    } catch (const Failure&) {
        return false;
    }
    return true;
}

int Render(const RenderOptions& options) {
    const std::optional<frontend::Image> sheet = ReadSheet(options.tiles);
    if (!sheet) {
        std::cerr << "ztx render: cannot read the tile sheet " << options.tiles << '\n';
        return 1;
    }
    std::vector<std::uint8_t> png;
    // Faults with the screen file surface here as Failure, since it is the drawing call that is
    // given its path.
    try {
        png = frontend::EncodePng(DrawBoardPicture(options.file, *sheet, options.scale));
    } catch (const Failure& failure) {
        std::cerr << "ztx render: " << failure.what() << '\n';
        return 1;
    }
    if (!WritePicture(options.out, png)) {
        std::cerr << "ztx render: cannot write " << options.out << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

void AddRender(CLI::App& ztx, int& status) {
    auto options = std::make_shared<RenderOptions>();
    CLI::App* render = ztx.add_subcommand("render", "draw a screen's board into a PNG picture");
    render->add_option("FILE", options->file, "the screen file")->required();
    render->add_option("-o", options->out, "the picture to write")->required()->type_name("OUT.png");
    // A scale outside 1 to 16 is refused during parsing, so Render never sees it; without the
    // option the scale stays 1.
    render->add_option("--scale", options->scale, "pixels per board pixel")->check(CLI::Range(1, 16));
    render->add_option("--tiles", options->tiles, "a tile sheet in place of the shipped one")
        ->type_name("SHEET.png");
    // The callback holds its own share of the options, which keeps them alive after this function
    // returns.
    render->callback([options, &status] { status = Render(*options); });
}

}  // namespace ztx::tool
