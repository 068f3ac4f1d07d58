// SPDX-License-Identifier: GPL-3.0-or-later
// ztx: command-line tools on the game's core.
#include <CLI/CLI.hpp>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include <iostream>

#include "Subcommands.h"
#include "board/Failure.h"

namespace {

constexpr int kUsageError = 2;

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // The same bytes as on Linux: no line ends rewritten on the way in or out.
    for (int fd : {0, 1, 2}) _setmode(fd, _O_BINARY);
#endif
    CLI::App ztx("Command-line tools on A Zentrix's core.", "ztx");
    ztx.set_version_flag("--version", "ztx " ZTX_VERSION);
    ztx.require_subcommand(1);
    // The same command line everywhere: on Windows CLI11 would otherwise take
    // "/path" for an option "/path", as in "dir /w".
    ztx.allow_windows_style_options(false);
    int status = 0;
    ztx::tool::AddSim(ztx, status);
    ztx::tool::AddCheck(ztx, status);
    ztx::tool::AddMap(ztx, status);
    ztx::tool::AddRender(ztx, status);
    ztx::tool::AddSolve(ztx, status);
    ztx::tool::AddStats(ztx, status);
    ztx::tool::AddLayout(ztx, status);
    try {
        ztx.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and the version end well; a mistaken command line is a usage error.
        return ztx.exit(error) == 0 ? 0 : kUsageError;
    } catch (const ztx::Failure& failure) {
        // A file a command needs beyond those it names, such as a scratch copy.
        std::cerr << "ztx: " << failure.what() << '\n';
        return 1;
    }
    return status;
}
