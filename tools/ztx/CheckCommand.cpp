// SPDX-License-Identifier: GPL-3.0-or-later
// `ztx check FILE...`: loads each screen as the game does and reports its
// errors and warnings. Exit status 1 when any screen has an error.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "ScreenWarnings.h"
#include "Subcommands.h"
#include "board/Failure.h"
#include "board/NullPlatform.h"

namespace ztx::tool {

namespace {

int Check(const std::vector<std::string>& files) {
    bool error = false;
    for (const std::string& file : files) {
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

}  // namespace

void AddCheck(CLI::App& ztx, int& status) {
    auto files = std::make_shared<std::vector<std::string>>();
    CLI::App* check =
        ztx.add_subcommand("check", "load screens as the game does and report errors and warnings");
    check->add_option("FILE", *files, "screen files")->required();
    check->callback([files, &status] { status = Check(*files); });
}

}  // namespace ztx::tool
