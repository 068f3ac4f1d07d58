// SPDX-License-Identifier: GPL-3.0-or-later
// `ztx map MAP.txt... -o DIR`: turns screens drawn as text into screen files
// through the game's own wall joining and saver; X.txt becomes DIR/X.ztx.
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "FileStem.h"
#include "LevelMap.h"
#include "Subcommands.h"
#include "board/Failure.h"
#include "board/NullPlatform.h"
#include "board/SystemFiles.h"

namespace ztx::tool {

namespace {

// Turns text maps into screen files one at a time: read the file, parse it into rows, draw these
// on a Game, save under the map's stem. One Game serves the whole list, since drawing replaces its
// grid. AddMap fills the options that Map then reads.
struct MapOptions {
    std::vector<std::string> maps;
    std::string outDir;
};

int Map(const MapOptions& options) {
    NullPlatform platform;
    Game game(platform);
    // Stays 1 once a map has failed, though later maps are still tried and written.
    int status = 0;
    for (const std::string& map : options.maps) {
        const std::optional<std::string> text = os::ReadWholeFile(map);
        std::istringstream in(text.value_or(""));
        // Preset for a file that can't be read, as ReadMap is then skipped; a map passes only if
        // ReadMap leaves this empty.
        std::string problem = "cannot read";
        const auto rows = text ? ReadMap(in, problem) : std::vector<std::string>{};
        if (!problem.empty()) {
            std::cerr << map << ": " << problem << '\n';
            status = 1;
            continue;
        }
        DrawMap(game, rows);
        try {
            game.SaveScreen(options.outDir + '/' + FileStem(map) + ".ztx");
        } catch (const Failure& failure) {
            std::cerr << map << ": " << failure.what() << '\n';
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
    // The shared pointer is captured by value because parsing runs after AddMap has returned;
    // `status` must outlive the parse.
    map->callback([options, &status] { status = Map(*options); });
}

}  // namespace ztx::tool
