// SPDX-License-Identifier: GPL-3.0-or-later
// `ztx map MAP.txt... -o DIR`: turns screens drawn as text into screen files
// through the game's own wall joining and saver; X.txt becomes DIR/X.ztx.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "LevelMap.h"
#include "Subcommands.h"
#include "board/Failure.h"
#include "board/NullPlatform.h"

namespace ztx::tool {
namespace fs = std::filesystem;

namespace {

struct MapOptions {
    std::vector<std::string> maps;
    std::string outDir;
};

int Map(const MapOptions& options) {
    const fs::path outDir = options.outDir;
    NullPlatform platform;
    Game game(platform);
    int status = 0;
    for (const fs::path map : options.maps) {
        std::ifstream in(map);
        std::string problem = "cannot read";
        const auto rows = in ? ReadMap(in, problem) : std::vector<std::string>{};
        if (!problem.empty()) {
            std::cerr << map.string() << ": " << problem << '\n';
            status = 1;
            continue;
        }
        DrawMap(game, rows);
        try {
            game.SaveScreen((outDir / map.stem()).string() + ".ztx");
        } catch (const Failure& failure) {
            std::cerr << map.string() << ": " << failure.what() << '\n';
            status = 1;
        }
    }
    return status;
}

}  // namespace

void AddMap(CLI::App& ztx, int& status) {
    auto options = std::make_shared<MapOptions>();
    CLI::App* map = ztx.add_subcommand("map", "turn screens drawn as text into screen files");
    map->add_option("MAP", options->maps, "text maps; X.txt becomes DIR/X.ztx")
        ->required()
        ->type_name("MAP.txt");
    map->add_option("-o", options->outDir, "the folder for the screen files")->required()->type_name("DIR");
    map->callback([options, &status] { status = Map(*options); });
}

}  // namespace ztx::tool
