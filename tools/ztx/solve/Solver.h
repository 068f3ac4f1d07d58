// The automatic player: plays one screen for one seed through the game's own
// handlers, in play mode, as a person could.
#pragma once

#include <cstdint>
#include <string>

#include "board/Game.h"

namespace ztx::solve {

struct SolveSetup {
    std::string home;  // HomeDir: the screen is its Levels/<letter>.ztx
    char letter = 'A';
    Difficulty difficulty = Difficulty::Easy;
    bool writeScript = false;
};

struct SeedResult {
    bool finished = false;
    int clockTicks = 0;  // game clock ticks from the start to the end of play
    int clockStart = 0;  // the clock when a screen begins, at this difficulty
    int ballsLost = 0;
    int placements = 0;
    bool drewRandom = false;  // whether chance played any part
    std::string script;       // the play as a `ztx sim` script, if asked for
};

SeedResult SolveSeed(const SolveSetup& setup, std::uint32_t seed);

}  // namespace ztx::solve
