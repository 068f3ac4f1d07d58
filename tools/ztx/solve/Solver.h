// The automatic player: plays one screen for one seed through the game's own
// handlers, in play mode, as a person could.
#pragma once

#include <cstdint>
#include <string>

#include "Planner.h"
#include "board/Game.h"

namespace ztx::solve {

struct SolveSetup {
    std::string home;  // HomeDir: the screen is its Levels/<letter>.ztx
    char letter = 'A';
    Difficulty difficulty = Difficulty::Easy;
    Pace pace;
    bool writeScript = false;
};

struct SeedResult {
    bool finished = false;
    int clockTicks = 0;  // game clock ticks from the start to the end of play
    int clockStart = 0;  // the clock when a screen begins, at this difficulty
    int ballsLost = 0;
    int placements = 0;  // erasures included
    int erasures = 0;
    int pills = 0;       // on the screen at its start
    // Presses made less than the pace's lead before the ball started into
    // their cell: chance (a teleport, a random turn, growth) can bring the
    // ball there sooner than planned.
    int latePresses = 0;
    bool drewRandom = false;  // whether chance played any part
    std::string script;       // the play as a `ztx sim` script, if asked for
};

SeedResult SolveSeed(const SolveSetup& setup, std::uint32_t seed);

}  // namespace ztx::solve
