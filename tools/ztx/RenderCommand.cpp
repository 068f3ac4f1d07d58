// SPDX-License-Identifier: GPL-3.0-or-later
// `ztx render FILE -o OUT.png [--scale N] [--tiles SHEET.png]`: the board as
// the game draws it, from the shipped tile sheet, scaled by nearest
// neighbour.
#include <iostream>
#include <memory>
#include <string>

#include "BoardPicture.h"
#include "Subcommands.h"
#include "board/Failure.h"

namespace ztx::tool {
namespace {

struct RenderOptions {
    std::string file;
    std::string out;
    std::string tiles = ":/assets/tiles.png";
    int scale = 1;
};

int Render(const RenderOptions& options) {
    const QImage sheet(QString::fromStdString(options.tiles));
    if (sheet.isNull()) {
        std::cerr << "ztx render: cannot read the tile sheet " << options.tiles << '\n';
        return 1;
    }
    QImage picture;
    try {
        picture = DrawBoardPicture(options.file, sheet, options.scale);
    } catch (const Failure& failure) {
        std::cerr << "ztx render: " << failure.what() << '\n';
        return 1;
    }
    if (!picture.save(QString::fromStdString(options.out), "PNG")) {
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
    render->add_option("--scale", options->scale, "pixels per board pixel")->check(CLI::Range(1, 16));
    render->add_option("--tiles", options->tiles, "a tile sheet in place of the shipped one")
        ->type_name("SHEET.png");
    render->callback([options, &status] { status = Render(*options); });
}

}  // namespace ztx::tool
