// SPDX-License-Identifier: GPL-3.0-or-later
// Presses and drags on the board: what the player may change, what the
// designer paints, the right button, positions past the edges and the walls
// re-joined around every change.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/GameFixture.h"
#include "board/CellCodes.h"

namespace ztx {
namespace {

using testing::Points;
// GoogleTest builds a new fixture for each TEST_F, so tests share no grid, choice or log. The rows
// of a table inside one test do share them, which is why the loops below clear the grid and the
// log themselves.
struct Placement : ::testing::Test, testing::GameFixture {};

constexpr int kNone = -1;  // an empty cell, or nothing chosen

TEST_F(Placement, PlayPressChangesOnlyFreeCellsAndDeflectors) {
    struct Case {
        int held;  // code in cell (2, 3) before, or kNone
        int chosen;
        MouseButton button;
        // Text of the cell after the press. An empty string means the cell holds nothing, while
        // "0" is a stored code: choosing 19 over a held 18 leaves "0", but the right button over
        // 17 leaves "".
        std::string after;
        std::vector<std::string> board;  // what is drawn on the board
    } cases[] = {
        {kNone, 17, MouseButton::Left, "17", {"fill board 32 48 48 64", "tile board 32 48 17"}},
        {0, 18, MouseButton::Middle, "18", {"fill board 32 48 48 64", "tile board 32 48 18"}},
        {17, 18, MouseButton::Left, "18", {"fill board 32 48 48 64", "tile board 32 48 18"}},
        {18, 19, MouseButton::Left, "0", {"fill board 32 48 48 64", "tile board 32 48 0"}},
        {17, 17, MouseButton::Right, "", {"fill board 32 48 48 64"}},
        {17, kNone, MouseButton::Right, "17", {}},
        {kNone, kNone, MouseButton::Left, "", {}},
        {ccWall, 17, MouseButton::Left, "16", {}},
        {ccEnergyPill, 19, MouseButton::Right, "21", {}},
        {ccGateDown, 17, MouseButton::Left, "20", {}},
        {ccRedBlock, 17, MouseButton::Left, "24", {}},
        {ccFixedMirrorBack, 18, MouseButton::Left, "35", {}},
        {ccFixedMirrorFwd, 17, MouseButton::Left, "36", {}},
        {39, 17, MouseButton::Left, "39", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("held " + std::to_string(c.held) + " chosen " + std::to_string(c.chosen));
        game.Cells.ClearAll();
        // A row with kNone keeps the cell as ClearAll left it, whereas a held 0 is really written,
        // so both kinds of free cell are covered.
        if (c.held != kNone) game.Cells.Write(2, 3, c.held);
        game.SelectedItem = c.chosen;
        platform.Clear();
        // Cells are 16 pixels wide and high: 40 / 16 is column 2 and 50 / 16 is row 3, whose
        // rectangle runs from 32, 48 to 48, 64.
        Press(40, 50, c.button);
        EXPECT_EQ(Cell(2, 3), c.after);
        // The count together with the search below rules out extra drawing on the board. Neither
        // checks the order of the lines.
        EXPECT_EQ(platform.Lines("tile board").size() + platform.Lines("fill board").size(), c.board.size());
        for (const auto& line : c.board)
            EXPECT_NE(std::find(platform.log.begin(), platform.log.end(), line), platform.log.end()) << line;
        // The choice is used up and the play palette drawn again without a marker.
        EXPECT_EQ(game.SelectedItem, kNone);
        // This holds for every row, including those where the cell refuses the press, such as a
        // wall.
        EXPECT_EQ(platform.Lines("fill palette"), std::vector<std::string>{"fill palette 0 0 400 400"});
        // The marker is a palette tile as well, so drawing it would make this four.
        EXPECT_EQ(platform.Lines("tile palette").size(), 3u);
    }
}

TEST_F(Placement, PlayDragChangesOnlyThePressedCell) {
    game.SelectedItem = ccMirrorBack;
    // The x positions 0, 20 and 40 lie in columns 0, 1 and 2, so each move enters a new cell.
    Stroke({{0, 0}, {20, 0}, {40, 0}});
    EXPECT_EQ(Cells({{0, 0}, {1, 0}, {2, 0}}), (std::vector<std::string>{"17", "", ""}));
    EXPECT_FALSE(game.Painting);
}

TEST_F(Placement, DesignStrokesJoinWallsAsTheyArePainted) {
    game.DesignMode = true;
    game.SelectedItem = ccWall;
    // x 80 and 90 both fall in column 5. A wall's code is the sum of its open sides, left 1, down
    // 2, right 4 and up 8, so the left end of the row is 8 + 2 + 1 = 11.
    Stroke({{80, 80}, {90, 85}, {100, 80}, {120, 80}});  // twice in the first cell
    EXPECT_EQ(Cells({{5, 5}, {6, 5}, {7, 5}}), (std::vector<std::string>{"11", "10", "14"}));
    EXPECT_EQ(game.SelectedItem, ccWall);  // the designer's choice lasts

    // The stroke runs right along row 6 and back left along row 7. Walls painted earlier must be
    // joined again as later ones arrive, until the centre has no open side and gets 16 instead of
    // 0.
    Stroke({{80, 96}, {100, 96}, {120, 96}, {120, 112}, {100, 112}, {80, 112}});
    const Points block = {{5, 5}, {6, 5}, {7, 5}, {5, 6}, {6, 6}, {7, 6}, {5, 7}, {6, 7}, {7, 7}};
    EXPECT_EQ(Cells(block), (std::vector<std::string>{"9", "8", "12", "1", "16", "4", "3", "2", "6"}));

    // Emptying the centre opens one side of each wall next to it: the one above goes from 8 to 10,
    // the left from 1 to 5, the right from 4 to 5 and the lower from 2 to 10. The corners do not
    // touch it and keep their codes.
    Press(100, 100, MouseButton::Right);
    EXPECT_EQ(Cells(block), (std::vector<std::string>{"9", "10", "12", "5", "", "5", "3", "10", "6"}));
}

TEST_F(Placement, DesignRightDragEmptiesCellsAndOpensWallsBesideThem) {
    game.DesignMode = true;
    game.SelectedItem = ccWall;
    Stroke({{0, 0}, {16, 0}, {32, 0}, {0, 16}, {16, 16}, {32, 16}});
    // The right button empties cells although a wall is still chosen. Each wall in the top row
    // gains an open lower side, worth 2: 9, 8, 12 become 11, 10, 14.
    Stroke({{0, 16}, {16, 16}, {32, 16}}, MouseButton::Right);
    EXPECT_EQ(Cells({{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}),
              (std::vector<std::string>{"11", "10", "14", "", "", ""}));
}

TEST_F(Placement, DesignItemsEraserAndTilelessCodes) {
    game.DesignMode = true;
    game.SelectedItem = ccWall;
    Stroke({{0, 0}, {16, 0}, {32, 0}});

    // The braces turn the named codes into int, since a braced list in a range loop needs one
    // element type.
    for (int code : {int{ccEnergyPill}, int{ccEraser}, 39}) {
        SCOPED_TRACE(code);
        game.SelectedItem = code;
        platform.Clear();
        Press(16, 0);
        EXPECT_EQ(Cell(1, 0), code == ccEraser ? "0" : std::to_string(code));
        // With the middle wall gone, both outer walls stand alone, 8 + 4 + 2 + 1 = 15. Later
        // rounds find them at 15 already and still expect them to be redrawn.
        EXPECT_EQ(Cells({{0, 0}, {2, 0}}), (std::vector<std::string>{"15", "15"}));
        // The painted cell is wiped, then drawn; its walled neighbours are
        // redrawn too, in any order, as no two of these cells overlap.
        const std::string wipe = "fill board 16 0 32 16";
        std::vector<std::string> drawn = {wipe, "tile board 32 0 15", "tile board 0 0 15"};
        // Code 39 is stored but has no tile, so only the wipe shows. The cell's own tile must stay
        // last in the list, because the order check below takes it from drawn.back().
        if (code != 39) drawn.push_back("tile board 16 0 " + std::string(code == ccEraser ? "0" : "21"));
        const auto& log = platform.log;
        EXPECT_THAT(log, ::testing::UnorderedElementsAreArray(drawn));
        if (code != 39) {
            EXPECT_LT(std::find(log.begin(), log.end(), wipe),
                      std::find(log.begin(), log.end(), drawn.back()));
        }
    }
}

TEST_F(Placement, PositionsPastTheEdges) {
    struct Case {
        // The edge is not symmetric: -15 to -1 still count as column or row 0, as in a division
        // that rounds toward zero, and -16 is the first position outside. On the far side 479 / 16
        // is 29 and 480 is already past the last paintable column.
        int x, y;
        int col, row;  // kNone where nothing may be painted
    } cases[] = {
        {-15, -1, 0, 0},    {-1, 100, 0, 6},    {100, -15, 6, 0},   {479, 287, 29, 17},
        {-16, 0, kNone, 0}, {0, -16, 0, kNone}, {480, 0, kNone, 0}, {0, 288, 0, kNone},
    };
    game.DesignMode = true;
    game.SelectedItem = ccTrap;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        game.Cells.ClearAll();
        platform.Clear();
        // The press lands inside, in cell (12, 12), so that the stroke is under way when the move
        // reaches the tested position.
        Stroke({{200, 200}, {c.x, c.y}});
        bool inside = c.col != kNone && c.row != kNone;
        // Each painted cell logs a fill and a tile: two lines for the press, and two more only if
        // the move painted.
        EXPECT_EQ(platform.log.size(), inside ? 4u : 2u);
        if (inside) {
            EXPECT_EQ(Cell(c.col, c.row), "30");
        }
    }
}

TEST_F(Placement, MarginWallsAreNeighboursToo) {
    game.DesignMode = true;
    game.SelectedItem = ccWall;
    game.Cells.Write(30, 5, 15);  // walls a screen file put in the margin
    game.Cells.Write(4, 18, 15);
    // This cell is a neighbour of the margin wall but no wall itself, so that wall's right side
    // stays open: 15 - 1 = 14 once (29, 5) is painted.
    game.Cells.Write(31, 5, ccEnergyPill);
    Press(29 * 16, 5 * 16);
    Press(4 * 16, 17 * 16);
    EXPECT_EQ(Cells({{29, 5}, {30, 5}, {4, 17}, {4, 18}}), (std::vector<std::string>{"11", "14", "13", "7"}));
    EXPECT_NE(std::find(platform.log.begin(), platform.log.end(), "tile board 480 80 14"),
              platform.log.end());

    // The eraser's code is not a wall, so the margin wall's left side opens again and 14 returns
    // to 15.
    game.SelectedItem = ccEraser;
    Press(29 * 16, 5 * 16);
    EXPECT_EQ(Cell(30, 5), "15");
}

}  // namespace
}  // namespace ztx
