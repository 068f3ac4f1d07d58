// A game on the recording platform as start-up leaves it, with mouse helpers
// for the board and a short way to read cells.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "board/Game.h"
#include "support/RecordingPlatform.h"

namespace ztx::testing {

using Points = std::vector<std::pair<int, int>>;

struct EditingFixture : ::testing::Test {
    RecordingPlatform platform;
    Game game{platform};

    EditingFixture() {
        game.SelectedItem = -1;
    }

    // One press at the first point, moves over the rest, release at the last.
    void Stroke(const Points& points, MouseButton button = MouseButton::Left) {
        game.PressBoard(button, points.front().first, points.front().second);
        for (std::size_t i = 1; i < points.size(); ++i) game.DragOnBoard(points[i].first, points[i].second);
        game.ReleaseBoard(points.back().first, points.back().second);
    }
    void Press(int x, int y, MouseButton button = MouseButton::Left) { Stroke({{x, y}}, button); }

    std::string Cell(int col, int row) const { return game.Cells.Text(col, row); }
    std::vector<std::string> Cells(const Points& cells) const {
        std::vector<std::string> out;
        for (auto [c, r] : cells) out.push_back(Cell(c, r));
        return out;
    }
};

}  // namespace ztx::testing
