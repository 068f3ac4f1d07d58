// What the chosen difficulty sets: the ball's start speed and the clock.
#include "board/Game.h"

namespace ztx {

int Game::StartInterval() const {
    switch (Level) {
        case Difficulty::Moderate: return 30;
        case Difficulty::Hard: return 20;
        case Difficulty::Easy: break;
    }
    return 40;
}

float Game::StartTime() const { return Level == Difficulty::Hard ? 1200.0f : 1500.0f; }

}  // namespace ztx
