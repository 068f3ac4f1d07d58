// `ztx check FILE...`: loads each screen as the game does and reports its
// errors and warnings. Exit status 1 when any screen has an error.
#include <iostream>

#include "ScreenWarnings.h"
#include "Subcommands.h"
#include "board/Failure.h"
#include "board/NullPlatform.h"

namespace ztx::tool {

int RunCheck(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: ztx check FILE...\n";
        return 2;
    }
    bool error = false;
    for (int i = 1; i < argc; ++i) {
        const std::string file = argv[i];
        NullPlatform platform;
        Game game(platform);
        try {
            game.LoadScreen(file);
        } catch (const Failure& failure) {
            std::cout << file << ": error: " << failure.what() << '\n';
            error = true;
            continue;
        }
        const auto warnings = ScreenWarnings(game);
        for (const std::string& warning : warnings) std::cout << file << ": warning: " << warning << '\n';
        if (warnings.empty()) std::cout << file << ": ok\n";
    }
    return error ? 1 : 0;
}

}  // namespace ztx::tool
