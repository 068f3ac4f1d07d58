// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the board: a full redraw draws every cell with a tile over one
// black fill; empty cells and codes without a tile draw nothing. Cells do not
// overlap, so the order of their tiles is free; only the fill must come first.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/GameFixture.h"
#include "board/CellCodes.h"

namespace ztx {
namespace {

struct BoardDrawing : ::testing::Test, testing::GameFixture {};

TEST_F(BoardDrawing, EmptyGridIsOneBlackFill) {
    game.DrawBoard();
    EXPECT_EQ(platform.log, std::vector<std::string>{"fill board 0 0 480 480"});
}

TEST_F(BoardDrawing, DrawsEveryCellWithATileOverTheFill) {
    game.Cells.Write(1, 0, ccWall);
    game.Cells.Write(0, 5, 0);   // "0" is drawn as black tile 0
    game.Cells.Write(0, 6, 39);  // palette codes have no tile
    game.Cells.Write(0, 7, -1);
    game.Cells.Write(31, 19, ccEnergyPill);  // the margin is drawn off the board
    game.DrawBoard();
    ASSERT_FALSE(platform.log.empty());
    EXPECT_EQ(platform.log.front(), "fill board 0 0 480 480");
    EXPECT_THAT(
        std::vector<std::string>(platform.log.begin() + 1, platform.log.end()),
        ::testing::UnorderedElementsAre("tile board 0 80 0", "tile board 16 0 16", "tile board 496 304 21"));
}

TEST_F(BoardDrawing, DrawCellDrawsOnlyTiles) {
    for (int code : {-1, 39, 70}) game.DrawCell(2, 3, code);
    EXPECT_TRUE(platform.log.empty());
    game.DrawCell(2, 3, 0);
    game.DrawCell(29, 17, ccBall);
    EXPECT_EQ(platform.log, (std::vector<std::string>{"tile board 32 48 0", "tile board 464 272 38"}));
}

}  // namespace
}  // namespace ztx
