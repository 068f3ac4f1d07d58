// SPDX-License-Identifier: GPL-3.0-or-later
// The tile sheet holds every tile as the board draws it: colours, shapes,
// see-through pixels, and the tiles that are mirror images of others.
#include <gtest/gtest.h>

#include <QImage>

#include "AssetFiles.h"

namespace ztx::assets_test {
namespace {

// Cuts 16 by 16 tiles out of the sheet picture by number and checks their pixels against exact
// colours and counts. TileOf takes the piece out, while ClearCount and CountOf total its
// see-through pixels and those of one colour, so a tile can be proved whole by counts that add up
// to 256. Single pixels and row widths then fix the shapes. Some tiles are checked only as mirror
// images or turns of others, so those tests lean on the ones that check the tile they start from.
const QRgb kWhite = qRgb(255, 255, 255), kBlack = qRgb(0, 0, 0);
const QRgb kMagenta = qRgb(222, 0, 222), kBlue = qRgb(0, 0, 222), kRed = qRgb(255, 0, 0);
const QRgb kDarkRed = qRgb(222, 0, 0), kCyan = qRgb(0, 222, 222), kYellow = qRgb(222, 222, 0);
const QRgb kGreen = qRgb(0, 255, 0);

// Tiles lie four to a row, counted from 0 at the top left: tile 39 is column 3, row 9, so its
// corner is at (48, 144). The sheet is loaded on the first call and kept for later ones.
QImage TileOf(int n) {
    static const QImage sheet = Picture("tiles.png");
    return sheet.copy(n % 4 * 16, n / 4 * 16, 16, 16);
}

bool Clear(const QImage& t, int x, int y) { return qAlpha(t.pixel(x, y)) == 0; }

int ClearCount(const QImage& t) {
    int n = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) n += Clear(t, x, y);
    return n;
}

// Compares the whole value, alpha included. The colours above are opaque, so a see-through pixel
// never counts as black.
int CountOf(const QImage& t, QRgb c) {
    int n = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) n += t.pixel(x, y) == c;
    return n;
}

TEST(Tiles, EveryPixelIsFullyOpaqueOrFullyClear) {
    const QImage sheet = Picture("tiles.png");
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x) {
            const int a = qAlpha(sheet.pixel(x, y));
            // ASSERT stops at the first bad pixel, where EXPECT would report each one.
            ASSERT_TRUE(a == 0 || a == 255) << x << "," << y;
        }
    EXPECT_EQ(ClearCount(TileOf(39)), 256) << "the fortieth place stays empty";
}

TEST(Tiles, SeeThroughPixelCounts) {
    // Tiles 1 to 15 are left out because the wall test counts them, and 39 because the test above
    // does.
    const struct {
        int tile, clear;
    } cases[] = {{0, 0},  {16, 0}, {17, 192}, {18, 192}, {19, 206}, {20, 0}, {21, 32},  {22, 0},
                 {23, 0}, {24, 0}, {25, 0},   {26, 0},   {27, 0},   {28, 0}, {29, 0},   {30, 0},
                 {31, 0}, {32, 0}, {33, 0},   {34, 0},   {35, 0},   {36, 0}, {37, 228}, {38, 235}};
    for (const auto& c : cases) EXPECT_EQ(ClearCount(TileOf(c.tile)), c.clear) << "tile " << c.tile;
}

TEST(Tiles, SolidTilesHaveTheirColours) {
    EXPECT_EQ(CountOf(TileOf(0), kBlack), 256);
    EXPECT_EQ(CountOf(TileOf(16), kMagenta), 256);
    EXPECT_EQ(CountOf(TileOf(24), kRed), 256);
}

// Edge bits: 1 left column, 2 bottom row, 4 right column, 8 top row.
TEST(Tiles, WallPiecesLineTheirEdgesAndClearOnlyCornersWhereLinesMeet) {
    // Indexed by tile number. 5 is left and right, which never meet, so 0; 7 adds the bottom row
    // and gives 2; 15 has all four corners clear.
    const int cornersClear[16] = {0, 0, 0, 1, 0, 0, 1, 2, 0, 1, 0, 2, 1, 2, 2, 4};
    for (int n = 1; n <= 15; ++n) {
        const QImage t = TileOf(n);
        EXPECT_EQ(ClearCount(t), cornersClear[n]) << "tile " << n;
        const bool left = n & 1, bottom = n & 2, right = n & 4, top = n & 8;
        // Runs from 1 to 14 because the corners belong to two edges at once and are checked on
        // their own below.
        for (int i = 1; i <= 14; ++i) {
            EXPECT_EQ(t.pixel(0, i), left ? kWhite : kMagenta) << n;
            EXPECT_EQ(t.pixel(i, 15), bottom ? kWhite : kMagenta) << n;
            EXPECT_EQ(t.pixel(15, i), right ? kWhite : kMagenta) << n;
            EXPECT_EQ(t.pixel(i, 0), top ? kWhite : kMagenta) << n;
        }
        EXPECT_EQ(t.pixel(7, 7), kMagenta);
        EXPECT_EQ(Clear(t, 0, 0), left && top) << n;
        EXPECT_EQ(Clear(t, 0, 15), left && bottom) << n;
        EXPECT_EQ(Clear(t, 15, 15), right && bottom) << n;
        EXPECT_EQ(Clear(t, 15, 0), right && top) << n;
    }
}

QImage Mirror(const QImage& t, bool horizontally, bool vertically) {
    return t.mirrored(horizontally, vertically);
}

// With the turn checked in ArrowsAndSigns, this ties 23, 27 and 34 back to tile 20, so a change to
// that tile must be carried into all three.
TEST(Tiles, MirroredPairs) {
    EXPECT_EQ(TileOf(18), Mirror(TileOf(17), true, false));
    EXPECT_EQ(TileOf(27), Mirror(TileOf(23), true, false));
    EXPECT_EQ(TileOf(34), Mirror(TileOf(20), false, true));
    EXPECT_EQ(TileOf(36), Mirror(TileOf(35), true, false));
}

TEST(Tiles, DeflectorBarRunsCornerToCorner) {
    const QImage t = TileOf(17);
    EXPECT_EQ(t.pixel(1, 1), kWhite);
    EXPECT_EQ(t.pixel(14, 14), kWhite);
    EXPECT_TRUE(Clear(t, 0, 0));
    EXPECT_TRUE(Clear(t, 14, 1));
    // 16 is the full row width, so the first row measured can only keep or lower it.
    int widest = 0, narrowest = 16;
    for (int y = 1; y <= 14; ++y) {
        int width = 0;
        for (int x = 0; x < 16; ++x) width += t.pixel(x, y) == kWhite;
        widest = std::max(widest, width);
        narrowest = std::min(narrowest, width);
    }
    EXPECT_EQ(narrowest, 3);
    EXPECT_EQ(widest, 5);
}

TEST(Tiles, PatternTiles) {
    const QImage crumble = TileOf(31);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(crumble.pixel(x, y), (x + y) % 2 == 0 ? kCyan : kBlack) << x << "," << y;

    const QImage trap = TileOf(30);
    // 25 dots of 2 by 2 pixels make 100, and 256 - 100 leaves 156 for the ground.
    EXPECT_EQ(CountOf(trap, kDarkRed), 100);
    EXPECT_EQ(CountOf(trap, kCyan), 156);
    // Dots start every 3 pixels from 1, the last at 13. d walks the four pixels of a dot: d % 2
    // steps right and d / 2 steps down.
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 5; ++i)
            for (int d = 0; d < 4; ++d) EXPECT_EQ(trap.pixel(1 + 3 * i + d % 2, 1 + 3 * j + d / 2), kDarkRed);

    EXPECT_EQ(CountOf(TileOf(29), kBlack), 64);
    EXPECT_EQ(CountOf(TileOf(29), kGreen), 192);
}

TEST(Tiles, ArrowsAndSigns) {
    const QImage down = TileOf(20);
    EXPECT_EQ(down.pixel(0, 0), kBlue);
    for (int y = 1; y <= 8; ++y) EXPECT_EQ(down.pixel(6, y), kWhite);
    // Entry 0 belongs to row 9, where the head is widest, and entry 5 to row 14, its tip.
    const int headWidths[] = {12, 10, 8, 6, 4, 2};
    for (int y = 9; y <= 14; ++y) {
        int width = 0;
        for (int x = 0; x < 16; ++x) width += down.pixel(x, y) == kWhite;
        EXPECT_EQ(width, headWidths[y - 9]) << "row " << y;
    }
    const QImage right = TileOf(23);
    // Swapping x and y mirrors the tile about its main diagonal, which turns a downward arrow to
    // the right.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(right.pixel(x, y), down.pixel(y, x)) << "right is down turned";

    const QImage plus = TileOf(32), minus = TileOf(33);
    EXPECT_EQ(plus.pixel(7, 2), kWhite);
    EXPECT_EQ(plus.pixel(2, 7), kWhite);
    EXPECT_EQ(plus.pixel(6, 2), kDarkRed) << "ends rounded";
    // (7, 2) lies on the upright bar, which only the plus has, while (2, 7) lies on the level bar
    // of both.
    EXPECT_EQ(minus.pixel(7, 2), kDarkRed);
    EXPECT_EQ(minus.pixel(2, 7), kWhite);
    EXPECT_EQ(minus.pixel(0, 0), kDarkRed);
}

TEST(Tiles, PillAndBall) {
    const QImage pill = TileOf(21);
    EXPECT_EQ(pill.pixel(7, 8), kYellow);
    // The ten black pixels must all fall in the 4 by 4 box tested below, so six places in that box
    // have another colour.
    EXPECT_EQ(CountOf(pill, kBlack), 10);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (pill.pixel(x, y) == kBlack) {
                EXPECT_TRUE(x >= 8 && x <= 11 && y >= 2 && y <= 5) << x << "," << y;
            }

    const QImage ball = TileOf(38);
    // The widths add up to 21, and tile 38 has 235 clear pixels: together 256, so nothing is drawn
    // outside these five rows and columns.
    const int rowWidths[] = {3, 5, 5, 5, 3};
    for (int y = 5; y <= 9; ++y) {
        int width = 0;
        for (int x = 5; x <= 9; ++x) width += ball.pixel(x, y) == kWhite;
        EXPECT_EQ(width, rowWidths[y - 5]);
    }
}

}  // namespace
}  // namespace ztx::assets_test
