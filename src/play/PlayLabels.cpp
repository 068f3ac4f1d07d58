// SPDX-License-Identifier: GPL-3.0-or-later
// The four play labels and their texts.
#include <cmath>
#include <string>

#include "board/Game.h"

namespace ztx {

void Game::ShowScore() { platform_->SetLabel(LabelId::Score, std::to_string(Score)); }

void Game::ShowEnergy() {
    platform_->SetLabel(LabelId::Energy, std::to_string(PillsTaken) + "/" + std::to_string(PillsTotal));
}

void Game::ShowLives() {
    // std::to_string would print the letter as its code, 65 for 'A'; 3 lives on screen A read
    // "3/A".
    platform_->SetLabel(LabelId::Lives, std::to_string(Lives) + "/" + std::string(1, ScreenLetter));
}

// Rounded to a whole number first, as std::to_string of the float would give "1500.000000".
void Game::ShowTimer() { platform_->SetLabel(LabelId::Timer, std::to_string(std::lround(TimeLeft))); }

}  // namespace ztx
