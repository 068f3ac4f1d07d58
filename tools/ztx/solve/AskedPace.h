// SPDX-License-Identifier: GPL-3.0-or-later
// The pace a screen asks for: the slowest rung of the ladder at which most
// games are finished with no ball lost.
#pragma once

#include <cstdint>
#include <vector>

#include "PaceLadder.h"
#include "Solver.h"

namespace ztx::solve {

// The share of seeds, in percent, that must finish clean at a rung.
inline constexpr int kAskedCleanPercent = 80;

struct AskedPace {
    int rung = kBeyondLadder;
    // Seeds finished clean at rungs 1, 2, ... up to the one asked for, or
    // at every rung when beyond.
    std::vector<int> cleanByRung;
};

// Over seeds 0 .. seeds - 1, at the setup's screen and difficulty; its pace
// is not used. Plays as SolveSeed does at each rung, but a seed finished
// clean at a slower rung is not played again.
AskedPace PaceAskedFor(SolveSetup setup, std::uint32_t seeds);

}  // namespace ztx::solve
