// `ztx render FILE -o OUT.png [--scale N] [--tiles SHEET.png]`: the board as
// the game draws it, from the shipped tile sheet, scaled by nearest
// neighbour.
#include <charconv>
#include <iostream>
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

bool ParseScale(const std::string& value, int& scale) {
    const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), scale);
    return ec == std::errc() && ptr == value.data() + value.size() && scale >= 1 && scale <= 16;
}

bool ParseOptions(int argc, char** argv, RenderOptions& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "-o" && hasValue) options.out = argv[++i];
        else if (arg == "--tiles" && hasValue) options.tiles = argv[++i];
        else if (arg == "--scale" && hasValue) {
            if (!ParseScale(argv[++i], options.scale)) return false;
        } else if (options.file.empty() && arg.rfind("-", 0) != 0) options.file = arg;
        else return false;
    }
    return !options.file.empty() && !options.out.empty();
}

}  // namespace

int RunRender(int argc, char** argv) {
    RenderOptions options;
    if (!ParseOptions(argc, argv, options)) {
        std::cerr << "usage: ztx render FILE -o OUT.png [--scale N] [--tiles SHEET.png]\n";
        return 2;
    }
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

}  // namespace ztx::tool
