// SPDX-License-Identifier: GPL-3.0-or-later
// A game on the recording platform as start-up leaves it, with the log
// cleared: what the core's tests drive. Mouse helpers speak in board pixels,
// the cell readers in grid cells. For a GoogleTest fixture:
//   struct Placement : ::testing::Test, testing::GameFixture {};
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "board/Game.h"
#include "support/RecordingPlatform.h"

namespace ztx::testing {

using Points = std::vector<std::pair<int, int>>;

struct GameFixture {
    RecordingPlatform platform;  // its start folder is "/home/player"
    Game game{platform};

    GameFixture();

    // A test run of whatever the grid holds, with the log cleared after it.
    void StartTestRun();

    // One press at the first point, moves over the rest, release at the last.
    void Stroke(const Points& points, MouseButton button = MouseButton::Left);
    void Press(int x, int y, MouseButton button = MouseButton::Left) { Stroke({{x, y}}, button); }

    // A cell as the screen file writes it; "" when empty.
    std::string Cell(int col, int row) const { return game.Cells.Text(col, row); }
    std::vector<std::string> Cells(const Points& cells) const;
};

}  // namespace ztx::testing
