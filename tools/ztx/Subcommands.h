// SPDX-License-Identifier: GPL-3.0-or-later
// The subcommands of `ztx`; each lives in its own file and adds itself to the
// tool's command line, setting the exit status when it is the one chosen.
#pragma once

#include <CLI/CLI.hpp>

namespace ztx::tool {

void AddSim(CLI::App& ztx, int& status);
void AddCheck(CLI::App& ztx, int& status);
void AddMap(CLI::App& ztx, int& status);
void AddRender(CLI::App& ztx, int& status);
void AddSolve(CLI::App& ztx, int& status);
void AddStats(CLI::App& ztx, int& status);
void AddLayout(CLI::App& ztx, int& status);

}  // namespace ztx::tool
