// `ztx map MAP.txt... -o DIR`: turns screens drawn as text into screen files
// through the game's own wall joining and saver; X.txt becomes DIR/X.ztx.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "LevelMap.h"
#include "Subcommands.h"
#include "board/Failure.h"
#include "board/NullPlatform.h"

namespace ztx::tool {
namespace fs = std::filesystem;

int RunMap(int argc, char** argv) {
    std::vector<fs::path> maps;
    fs::path outDir;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-o" && i + 1 < argc) outDir = argv[++i];
        else maps.emplace_back(arg);
    }
    if (maps.empty() || outDir.empty()) {
        std::cerr << "usage: ztx map MAP.txt... -o DIR\n";
        return 2;
    }
    NullPlatform platform;
    Game game(platform);
    int status = 0;
    for (const fs::path& map : maps) {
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

}  // namespace ztx::tool
