// SPDX-License-Identifier: GPL-3.0-or-later
// The game the core's tests drive, and its helpers.
#include "support/GameFixture.h"

namespace ztx::testing {

// Drives the game through its own entry points and empties the log after each set-up step, so a
// test reads just the lines its own actions cause.
GameFixture::GameFixture() {
    game.StartUp();
    platform.Clear();
}

void GameFixture::StartTestRun() {
    game.StartTestRun();
    platform.Clear();
}

// Needs at least one point; {a, b, c} presses at a, drags to b and c, then releases at c.
void GameFixture::Stroke(const Points& points, MouseButton button) {
    game.PressBoard(button, points.front().first, points.front().second);
    for (std::size_t i = 1; i < points.size(); ++i) game.DragOnBoard(points[i].first, points[i].second);
    game.ReleaseBoard(points.back().first, points.back().second);
}

std::vector<std::string> GameFixture::Cells(const Points& cells) const {
    std::vector<std::string> out;
    for (auto [c, r] : cells) out.push_back(Cell(c, r));
    return out;
}

}  // namespace ztx::testing
