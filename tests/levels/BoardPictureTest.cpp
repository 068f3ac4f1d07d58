// SPDX-License-Identifier: GPL-3.0-or-later
// `ztx render`'s picture: each cell drawn from its tile's place in the
// sheet, empty cells left black, and the whole scaled by nearest neighbour.
#include <gtest/gtest.h>

#include "BoardPicture.h"
#include "LevelMap.h"
#include "Simulator.h"
#include "board/Failure.h"
#include "board/TempFolder.h"

namespace ztx {
namespace {

// A sheet whose tile i has its left half in one colour and its right half
// in another, both telling the tile apart.
using frontend::Opaque;

frontend::Image TwoToneSheet() {
    frontend::Image sheet(64, 160);
    for (int tile = 0; tile < 39; ++tile)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                sheet.SetPixel((tile % 4) * 16 + x, (tile / 4) * 16 + y,
                               x < 8 ? Opaque(tile * 6, 10, 200) : Opaque(tile * 6, 200, 10));
    return sheet;
}

TEST(BoardPictureTest, DrawsEachCellFromItsTileScaledByNearestNeighbour) {
    testing::TempFolder folder;
    sim::Simulator sim(folder.path(), nullptr);
    std::vector<std::string> rows(18, std::string(30, '.'));
    rows[1][2] = 'o';   // pill, tile 21
    rows[3][29] = 'T';  // teleport, tile 22, on the right edge
    DrawMap(sim.game(), rows);
    sim.game().SaveScreen(folder / "S.ztx");

    const frontend::Image picture = DrawBoardPicture(folder / "S.ztx", TwoToneSheet(), 3);
    ASSERT_EQ(picture.Width(), 1440);
    ASSERT_EQ(picture.Height(), 864);
    const int s = 3;
    // The pill's cell: left half then right half, the seam exactly at 8 px.
    EXPECT_EQ(picture.Pixel((2 * 16 + 7) * s + 2, (1 * 16) * s), Opaque(21 * 6, 10, 200));
    EXPECT_EQ(picture.Pixel((2 * 16 + 8) * s, (1 * 16 + 15) * s + 2), Opaque(21 * 6, 200, 10));
    EXPECT_EQ(picture.Pixel((29 * 16 + 15) * s + 2, (3 * 16 + 4) * s), Opaque(22 * 6, 200, 10));
    EXPECT_EQ(picture.Pixel(0, 0), Opaque(0, 0, 0));  // empty: the board's black
}

TEST(BoardPictureTest, FailsWithTheGamesMessage) {
    EXPECT_THROW(
        {
            try {
                DrawBoardPicture("/nonexistent/Q.ztx", TwoToneSheet(), 1);
            } catch (const Failure& f) {
                EXPECT_STREQ(f.what(), "Cannot open file /nonexistent/Q.ztx");
                throw;
            }
        },
        Failure);
}

}  // namespace
}  // namespace ztx
