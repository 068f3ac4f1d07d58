// SPDX-License-Identifier: GPL-3.0-or-later
// Wall pieces follow their neighbours: painted walls, the field's edges,
// margin walls from a file, and re-joining after a change.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "support/GameFixture.h"
#include "board/CellCodes.h"

namespace ztx {
namespace {

using testing::Points;

struct WallJoining : ::testing::Test, testing::GameFixture {
    // Paints walls in order as the designer does: join, then re-join around.
    void Paint(const Points& cells) {
        for (auto [c, r] : cells) {
            game.JoinWall(c, r);
            game.RejoinNeighbours(c, r);
        }
    }
    std::vector<int> Codes(const Points& cells) const {
        std::vector<int> out;
        for (auto [c, r] : cells) out.push_back(game.Cells.Code(c, r));
        return out;
    }
};

TEST(WallPieceFor, SumsOpenSides) {
    struct Case {
        int up, right, down, left, code;
    } cases[] = {
        {0, 0, 0, 0, 16}, {0, 0, 0, 1, 1},  {0, 0, 1, 0, 2},  {0, 1, 0, 0, 4},
        {1, 0, 0, 0, 8},  {1, 1, 1, 1, 15}, {1, 0, 1, 1, 11}, {0, 1, 1, 0, 6},
    };
    for (const auto& c : cases) EXPECT_EQ(Game::WallPieceFor(c.up, c.right, c.down, c.left), c.code);
}

TEST_F(WallJoining, PaintedShapes) {
    struct Case {
        const char* name;
        Points painted;
        std::vector<int> codes;
    } cases[] = {
        {"single", {{5, 5}}, {15}},
        {"row", {{5, 5}, {6, 5}, {7, 5}}, {11, 10, 14}},
        {"column", {{5, 5}, {5, 6}, {5, 7}}, {13, 5, 7}},
        {"block",
         {{5, 5}, {6, 5}, {7, 5}, {5, 6}, {6, 6}, {7, 6}, {5, 7}, {6, 7}, {7, 7}},
         {9, 8, 12, 1, 16, 4, 3, 2, 6}},
    };
    for (const auto& c : cases) {
        game.Cells.ClearAll();
        Paint(c.painted);
        EXPECT_EQ(Codes(c.painted), c.codes) << c.name;
    }
}

TEST_F(WallJoining, JoinStoresAndDrawsThePiece) {
    game.Cells.Write(3, 2, ccEnergyPill);
    game.JoinWall(3, 2);
    EXPECT_EQ(game.Cells.Text(3, 2), "15");
    EXPECT_EQ(platform.log, std::vector<std::string>{"tile board 48 32 15"});  // no clearing fill
}

TEST_F(WallJoining, FieldEdgesAndMargin) {
    struct Case {
        const char* name;
        Points walls;  // written straight into the grid, as a file would
        int col, row;  // the cell joined
        int code;
    } cases[] = {
        // Nothing outside the grid is read as a wall: (-1, r) and (c, -1) stay open.
        {"top-left corner", {{1, 0}, {0, 1}}, 0, 0, 9},
        {"column 29, empty margin", {{28, 4}}, 29, 4, 15 - 1},
        {"column 29 joins a margin wall", {{28, 4}, {30, 4}}, 29, 4, 15 - 1 - 4},
        {"row 17 joins a margin wall", {{3, 18}}, 3, 17, 15 - 2},
        {"margin wall reads column 31", {{31, 4}}, 30, 4, 15 - 4},
        {"margin corner reads nothing beyond", {}, 31, 19, 15},
    };
    for (const auto& c : cases) {
        game.Cells.ClearAll();
        for (auto [wc, wr] : c.walls) game.Cells.Write(wc, wr, 16);
        game.JoinWall(c.col, c.row);
        EXPECT_EQ(game.Cells.Code(c.col, c.row), c.code) << c.name;
    }
}

TEST_F(WallJoining, ClearingTheCentreOfABlock) {
    Points block{{5, 5}, {6, 5}, {7, 5}, {5, 6}, {6, 6}, {7, 6}, {5, 7}, {6, 7}, {7, 7}};
    Paint(block);
    game.Cells.Clear(6, 6);
    game.RejoinNeighbours(6, 6);
    EXPECT_EQ(Codes(block), (std::vector<int>{9, 10, 12, 5, 0, 5, 3, 10, 6}));
}

TEST_F(WallJoining, RejoinTouchesOnlyWallNeighbours) {
    game.Cells.Write(4, 3, 16);  // above
    game.Cells.Write(5, 4, 3);   // right, a piece that does not fit
    game.Cells.Write(4, 5, ccMirrorBack);
    game.Cells.Write(3, 4, -1);
    game.Cells.Write(6, 4, 16);  // two cells away: untouched
    game.Cells.Write(4, 4, ccMirrorFwd);
    game.RejoinNeighbours(4, 4);
    // The four neighbours of a cell are not neighbours of each other, so the
    // order they are re-joined in changes nothing.
    EXPECT_THAT(platform.log, ::testing::UnorderedElementsAre("tile board 64 48 15", "tile board 80 64 11"));
    EXPECT_EQ(game.Cells.Code(6, 4), 16);
    EXPECT_EQ(game.Cells.Code(4, 5), ccMirrorBack);
}

TEST_F(WallJoining, RejoinAtTheTopLeftReadsNothingOutside) {
    game.Cells.Write(1, 0, 16);
    game.Cells.Write(0, 1, 16);
    game.RejoinNeighbours(0, 0);
    EXPECT_EQ(Codes({{1, 0}, {0, 1}}), (std::vector<int>{15, 15}));
}

}  // namespace
}  // namespace ztx
