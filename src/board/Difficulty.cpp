// SPDX-License-Identifier: GPL-3.0-or-later
// How fast and how long a screen runs at each difficulty.
#include "board/Game.h"

namespace ztx {

int Game::StartInterval() const {
    switch (ChosenDifficulty) {
        case Difficulty::Easy: return 40;
        case Difficulty::Moderate: return 30;
        case Difficulty::Hard: return 20;
    }
    return 40;
}

float Game::StartTime() const { return ChosenDifficulty == Difficulty::Hard ? 1200.0f : 1500.0f; }

}  // namespace ztx
