// SPDX-License-Identifier: GPL-3.0-or-later
// The script language of `ztx sim`: one command a line, run on a Simulator.
#pragma once

#include <istream>
#include <ostream>

#include "Simulator.h"

namespace ztx::sim {

// Runs every line of `script`, printing what the commands show to `out`.
// Returns 0, or 2 after naming on `err` a line that is not a command; a
// SimAbort from the game ends the run the same way.
int RunScript(Simulator& sim, std::istream& script, std::ostream& out, std::ostream& err);

// The printed views of the game.
void PrintState(Simulator& sim, std::ostream& out);
void PrintGrid(const Game& game, std::ostream& out);
void PrintLabels(const SimPlatform& platform, std::ostream& out);

}  // namespace ztx::sim
