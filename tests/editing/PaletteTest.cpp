// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing items in the palette: slot geometry in both faces, the marker drawn
// only by a choice, and presses that choose nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/GameFixture.h"

namespace ztx {
namespace {

struct Palette : ::testing::Test, testing::GameFixture {};

std::string Tile(int x, int y, int tile) {
    return "tile palette " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(tile);
}

// The fill comes first, as it wipes the old marker; the face's tiles and the
// marker do not overlap, so their order is free.
TEST_F(Palette, ChoiceRedrawsTheFaceAndTheMarkerBesideTheSlot) {
    struct Case {
        bool design;
        int x, y;
        int chosen;
        int markerX, markerY;
    } cases[] = {
        {false, 10, 5, 17, 16, 0},    {false, 40, 5, 18, 48, 0},    {false, 70, 12, 19, 80, 0},
        {true, 5, 5, 16, 16, 0},      {true, 300, 20, 36, 304, 16},  // marker half past the edge
        {true, 5, 34, 38, 16, 32},    {true, 40, 34, 39, 48, 32},    // row 2, ball and an empty slot
        {true, 316, 36, 47, 304, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        platform.Clear();
        game.DesignMode = c.design;
        game.SelectedItem = -1;
        game.PressPalette(c.x, c.y);
        EXPECT_EQ(game.SelectedItem, c.chosen);
        const auto& log = platform.log;
        ASSERT_EQ(log.size(), 1u + (c.design ? 55u : 3u) + 1u);
        EXPECT_EQ(log.front(), "fill palette 0 0 400 400");
        EXPECT_EQ(platform.Lines("tile palette").size(), log.size() - 1);
        EXPECT_EQ(std::count(log.begin(), log.end(), Tile(0, 0, c.design ? 16 : 17)), 1);  // the face shown
        EXPECT_EQ(std::count(log.begin(), log.end(), Tile(c.markerX, c.markerY, 37)), 1);
    }
}

TEST_F(Palette, PlayPressPastTheThreeItemsChangesNothing) {
    for (auto [x, y] : testing::Points{{96, 5}, {316, 0}, {10, 16}, {10, 36}}) {
        for (int held : {-1, 18}) {
            platform.Clear();
            game.SelectedItem = held;
            game.PressPalette(x, y);
            EXPECT_EQ(game.SelectedItem, held) << x << "," << y;
            EXPECT_TRUE(platform.log.empty()) << x << "," << y;
        }
    }
}

TEST_F(Palette, DesignerFaceLaysOutEveryCodeInRowsOfEleven) {
    game.DrawDesignerPalette();
    const auto& log = platform.log;
    ASSERT_EQ(log.size(), 55u);
    for (const auto& slot :
         {Tile(0, 0, 16), Tile(320, 0, 26), Tile(0, 16, 27), Tile(0, 32, 38), Tile(320, 64, 70)})
        EXPECT_EQ(std::count(log.begin(), log.end(), slot), 1) << slot;
}

TEST_F(Palette, PaintFollowsTheModeAndNeverDrawsTheMarker) {
    game.SelectedItem = 18;
    game.DrawPalette();
    EXPECT_THAT(platform.log,
                ::testing::UnorderedElementsAre(Tile(0, 0, 17), Tile(32, 0, 18), Tile(64, 0, 19)));

    platform.Clear();
    game.DesignMode = true;
    game.DrawPalette();
    EXPECT_EQ(platform.log.size(), 55u);
    EXPECT_TRUE(platform.Lines("fill").empty());
    EXPECT_EQ(game.SelectedItem, 18);
}

}  // namespace
}  // namespace ztx
