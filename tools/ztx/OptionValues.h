// SPDX-License-Identifier: GPL-3.0-or-later
// Options shared by the subcommands that play screens.
#pragma once

#include <CLI/CLI.hpp>

#include "solve/Planner.h"

namespace ztx::tool {

// --difficulty easy|moderate|hard
void AddDifficultyOption(CLI::App& command, Difficulty& difficulty);
// --pace GAP,LEAD in milliseconds.
void AddPaceOption(CLI::App& command, solve::Pace& pace);

}  // namespace ztx::tool
