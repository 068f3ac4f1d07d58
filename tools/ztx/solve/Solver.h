// SPDX-License-Identifier: GPL-3.0-or-later
// The automatic player: plays one screen for one seed through the game's own
// handlers, in play mode, as a person could.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CellKinds.h"
#include "Planner.h"
#include "board/Game.h"

namespace ztx::solve {

struct SolveSetup {
    std::string home;  // HomeDir: the screen is its Levels/<letter>.ztx
    char letter = 'A';
    Difficulty difficulty = Difficulty::Easy;
    bool writeScript = false;
    Pace pace;
};

struct SeedResult {
    bool finished = false;
    int clockTicks = 0;  // game clock ticks from the start to the end of play
    int clockStart = 0;  // the clock when a screen begins, at this difficulty
    int ballsLost = 0;
    int placements = 0;  // erasures included
    int erasures = 0;
    int pills = 0;  // on the screen at its start
    // Presses made less than the pace's lead before the ball started into
    // their cell: chance (a teleport, a random turn, growth) can bring the
    // ball there sooner than planned.
    int latePresses = 0;
    // Cells of each kind the ball entered; for traps, cells next to one.
    KindCounts meetings{};
    // The ball's pace over the game: its quickest step, and how long it ran
    // slower than the difficulty's own step, in milliseconds of play.
    int fastestStepMs = 0;
    std::int64_t ballMs = 0;
    std::int64_t slowMs = 0;
    bool drewRandom = false;  // whether chance played any part, in any game tried
    std::string script;       // the play as a `ztx sim` script, if asked for
};

// How far a game is played: to its end, or only while it can still be
// finished clean.
enum class PlayUntil { End, FirstLoss };

// One game by the plans of a search at `planning`, a pace the setup's keeps;
// presses are counted late against the setup's own lead.
SeedResult PlaySeed(const SolveSetup& setup, std::uint32_t seed, const Pace& planning,
                    PlayUntil until = PlayUntil::End);

// One game as a player at the setup's pace plays it: by the search at each
// of its PlanningPaces in turn, until one finishes with no ball lost; with
// none, the first, played to its end. Hence a quicker pace never does worse.
// The setup's pace must be Modelled.
SeedResult SolveSeed(const SolveSetup& setup, std::uint32_t seed);

// Seeds first .. first + count - 1. A play in which chance drew nothing is
// the same for every seed, and is played once.
std::vector<SeedResult> SolveSeeds(const SolveSetup& setup, std::uint32_t first, std::uint32_t count);

// What the seeds of one screen came to.
struct SeedSummary {
    int seeds = 0;
    int finished = 0;
    int clean = 0;  // finished with no ball lost
    int medianTicks = 0;
    int mostTicks = 0;
    int clockStart = 0;
    double meanPlacements = 0;
    int mostPlacements = 0;
    int fewestCleanPlacements = 0;  // the fewest placements a clean finish took; 0 with none
    double meanErasures = 0;
    int pills = 0;
    int ballsLost = 0;
    int latePresses = 0;
    int fastestStepMs = 0;     // over every game
    double mostSlowShare = 0;  // the largest share of a game run slower than the difficulty's step
};

bool Clean(const SeedResult& r);
SeedSummary Summarize(const std::vector<SeedResult>& games);

}  // namespace ztx::solve
