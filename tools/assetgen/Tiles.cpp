// SPDX-License-Identifier: GPL-3.0-or-later
// The 39 board tiles, 16 x 16 each, on one sheet 4 across and 10 down.
#include "Assets.h"
#include "Raster.h"

#include <cstdlib>
#include <functional>
#include <initializer_list>

namespace ztx::assetgen {
namespace {

// Draws the board tiles in code and lays them out by number on one sheet. MakeTile picks the maker
// for a number; most makers hand a rule to Tile, which asks it for the colour of each pixel, while
// others stamp rows of text over a solid ground. Some directions are mirror images of another
// tile. The sheet and BoardTile both go through MakeTile, so a tile looks the same from either.
constexpr int kSize = 16;
// Alpha 0, while qRgb gives alpha 255, so tiles need a format with alpha to keep their see-through
// pixels.
constexpr QRgb kClear = 0x00000000;
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kMagenta = qRgb(From5Bit(27), 0, From5Bit(27));
const QRgb kBlue = qRgb(0, 0, From5Bit(27));
const QRgb kYellow = qRgb(From5Bit(27), From5Bit(27), 0);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kDarkRed = qRgb(From5Bit(27), 0, 0);
const QRgb kGreen = qRgb(0, 255, 0);
const QRgb kCyan = qRgb(0, From5Bit(27), From5Bit(27));

using PixelRule = std::function<QRgb(int x, int y)>;

// The rule must answer for every x and y from 0 to 15; as each pixel is written, the new image
// needs no fill first.
QImage Tile(const PixelRule& rule) {
    QImage t(kSize, kSize, QImage::Format_ARGB32);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) t.setPixel(x, y, rule(x, y));
    return t;
}

QImage Solid(QRgb c) {
    return Tile([c](int, int) { return c; });
}

// Pixel art given as 16 rows: 'X' is the ink colour, '.' the ground colour.
QImage Drawn(std::initializer_list<const char*> rows, QRgb ink, QRgb ground) {
    // Short rows keep the ground colour on their right and characters past the 16th are ignored.
    // The number of rows is not checked, so callers pass no more than 16.
    QImage t = Solid(ground);
    int y = 0;
    for (const char* row : rows) {
        for (int x = 0; x < kSize && row[x]; ++x)
            if (row[x] == 'X') t.setPixel(x, y, ink);
        ++y;
    }
    return t;
}

// A wall piece: white lines on the edges named by the bits of n, the corner
// where two lines meet left see-through so neighbouring pieces join cleanly.
QImage WallPiece(int n) {
    // For n = 3 the left and bottom lines are drawn and their shared pixel (0, 15) is clear. The
    // corner test must come before the white one, since a corner pixel satisfies both.
    const bool left = n & 1, bottom = n & 2, right = n & 4, top = n & 8;
    return Tile([=](int x, int y) {
        const bool onLeft = left && x == 0, onRight = right && x == 15;
        const bool onTop = top && y == 0, onBottom = bottom && y == 15;
        if ((onLeft || onRight) && (onTop || onBottom)) return kClear;
        if (onLeft || onRight || onTop || onBottom) return kWhite;
        return kMagenta;
    });
}

// A diagonal band from upper left to lower right, five pixels wide in a full row: row 8 covers x =
// 6 to 10. The box trims its ends to leave a clear margin of one pixel.
QImage MirrorBar() {
    return Tile([](int x, int y) {
        const bool inBox = x >= 1 && x <= 14 && y >= 1 && y <= 14;
        return inBox && std::abs(x - y) <= 2 ? kWhite : kClear;
    });
}

QImage Eraser() {
    return Tile([](int x, int y) {
        // The outline is 13 wide and 14 high, so two clear columns remain on the right but one on
        // the left.
        const bool inBox = x >= 1 && x <= 13 && y >= 1 && y <= 14;
        const bool onEdge = x == 1 || x == 13 || y == 1 || y == 14;
        return inBox && onEdge ? kWhite : kClear;
    });
}

// Arrow pointing down: a shaft 4 wide, then a head narrowing by 2 each row.
bool InDownArrow(int x, int y) {
    if (y >= 1 && y <= 8) return x >= 6 && x <= 9;
    // Row 9 spans x = 2 to 13 and row 14 just 7 to 8.
    if (y >= 9 && y <= 14) return x >= y - 7 && x <= 22 - y;
    return false;
}

QImage GateDown() {
    return Tile([](int x, int y) { return InDownArrow(x, y) ? kWhite : kBlue; });
}

// Swapping x and y turns the down arrow on its side, with the head to the right.
QImage GateRight() {
    return Tile([](int x, int y) { return InDownArrow(y, x) ? kWhite : kBlue; });
}

QImage EnergyPill() {
    // See-through pixels at each end of the top four and bottom four rows.
    static constexpr int kCut[kSize] = {4, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 4};
    static const char* kMark[] = {"..XX", ".XXX", "XXX.", "XX.."};
    return Tile([](int x, int y) {
        // Row 0 has a cut of 4 and keeps x = 4 to 11.
        if (x < kCut[y] || x > 15 - kCut[y]) return kClear;
        // The range tests come first because they guard the index into kMark, which covers only
        // this 4 x 4 patch.
        if (x >= 8 && x <= 11 && y >= 2 && y <= 5 && kMark[y - 2][x - 8] == 'X') return kBlack;
        return kYellow;
    });
}

QImage Teleport() {
    return Tile([](int x, int y) {
        // Three nested outlines, from 1 to 14, 3 to 12 and 5 to 10, with a ring of blue one pixel
        // wide between them.
        for (int lo : {1, 3, 5}) {
            const int hi = 15 - lo;
            const bool inside = x >= lo && x <= hi && y >= lo && y <= hi;
            if (inside && (x == lo || x == hi || y == lo || y == hi)) return kWhite;
        }
        const bool centre = x >= 7 && x <= 8 && y >= 7 && y <= 8;
        return centre ? kWhite : kBlue;
    });
}

QImage RandomTurn() {
    // clang-format off
    return Drawn({"................",
                  ".....XXXXXX.....",
                  "....XXXXXXXX....",
                  "...XXX....XXX...",
                  "...XX......XX...",
                  "...........XX...",
                  "..........XXX...",
                  "........XXXX....",
                  ".......XXXX.....",
                  ".......XX.......",
                  "................",
                  ".......XX.......",
                  "......XXXX......",
                  "......XXXX......",
                  ".......XX.......",
                  "................"},
                 kWhite, kBlue);
    // clang-format on
}

QImage RedArrow() {
    // Slanted sides two pixels deep, falling one row every two columns.
    return Tile([](int x, int y) {
        if (x <= 1) return kWhite;
        // At x = 2 the sides start at rows 1 and 14; at x = 14 and 15 they have closed to rows 7
        // and 8, which forms the tip.
        const int top = x / 2, bottom = 15 - x / 2;
        const bool onTop = y == top || y == top + 1;
        const bool onBottom = y == bottom || y == bottom - 1;
        if (y < top || y > bottom) return kRed;
        return onTop || onBottom ? kWhite : kRed;
    });
}

QImage Rotator() {
    // clang-format off
    return Drawn({"................",
                  "................",
                  "...XXXXXXXX.....",
                  "..XXXXXXXXXX....",
                  "..XXXXXXXXXX....",
                  "..XXX....XXX....",
                  "..XXX....XXX....",
                  "..XXX....XXX....",
                  "..XXX....XXX....",
                  "..XXX..XXXXXXX..",
                  "..XXX...XXXXX...",
                  "..XXX....XXX....",
                  "..XXX.....X.....",
                  "..XXX...........",
                  "................",
                  "................"},
                 kWhite, kBlue);
    // clang-format on
}

QImage Growth() {
    return Tile([](int x, int y) {
        if (y % 2 == 0) return kGreen;
        // Odd rows alternate two black and two green pixels, shifted by 2 on every other odd row:
        // row 1 starts black, row 3 green. The + 16 below keeps the remainder from going negative,
        // as -2 % 4 is -2 and would count as black.
        const int offset = (y / 2) % 2 * 2;
        return (x - offset + 16) % 4 < 2 ? kBlack : kGreen;
    });
}

QImage Trap() {
    return Tile([](int x, int y) {
        // Cyan lines at 0, 3, 6 and so on to 15 enclose five by five squares, each 2 x 2.
        const bool inSquare = x % 3 != 0 && y % 3 != 0 && x <= 14 && y <= 14;
        return inSquare ? kDarkRed : kCyan;
    });
}

QImage Crumble() {
    // As 16 is even, the chequered pattern runs on unbroken between neighbouring tiles.
    return Tile([](int x, int y) { return (x + y) % 2 == 0 ? kCyan : kBlack; });
}

// A bar from 2 to 13 across, rows 6 to 9, its four corner pixels rounded off.
bool InRoundedBar(int along, int across) {
    if (along < 2 || along > 13 || across < 6 || across > 9) return false;
    const bool end = along == 2 || along == 13;
    const bool side = across == 6 || across == 9;
    return !(end && side);
}

QImage Faster() {
    // The same bar with its arguments swapped stands upright, and together they make a plus;
    // Slower uses the flat bar alone.
    return Tile([](int x, int y) { return InRoundedBar(x, y) || InRoundedBar(y, x) ? kWhite : kDarkRed; });
}

QImage Slower() {
    return Tile([](int x, int y) { return InRoundedBar(x, y) ? kWhite : kDarkRed; });
}

QImage FixedMirror() {
    auto inBar = [](int x, int y) { return x >= 1 && x <= 14 && y >= 1 && y <= 14 && std::abs(x - y) <= 1; };
    return Tile([inBar](int x, int y) {
        if (inBar(x, y)) return kWhite;
        // A pixel outside the bar that touches it, even diagonally, becomes its black outline.
        // Looking past the tile's border is harmless, since inBar only compares numbers.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (inBar(x + dx, y + dy)) return kBlack;
        return kBlue;
    });
}

QImage Marker() {
    // clang-format off
    return Drawn({"................",
                      "................",
                      "............XX..",
                      "............XX..",
                      "...........XX...",
                      "...........XX...",
                      "..........XX....",
                      ".........XX.....",
                      ".........XX.....",
                      "...XX...XX......",
                      "....XX.XX.......",
                      ".....XXXX.......",
                      "......XX........",
                      "................",
                      "................",
                      "................"},
                     kWhite, kClear);
    // clang-format on
}

// A 5 x 5 square from 5 to 9 without its four corners, 21 white pixels on a clear ground.
QImage Ball() {
    return Tile([](int x, int y) {
        if (y < 5 || y > 9 || x < 5 || x > 9) return kClear;
        const bool corner = (y == 5 || y == 9) && (x == 5 || x == 9);
        return corner ? kClear : kWhite;
    });
}

// Numbers 1 to 15 double as the edge bits of WallPiece, so they cannot be reordered freely. A
// number without a tile, negative ones included, gives a fully clear picture.
QImage MakeTile(int n) {
    if (n == 0) return Solid(kBlack);
    if (n >= 1 && n <= 15) return WallPiece(n);
    switch (n) {
        case 16: return Solid(kMagenta);
        case 17: return MirrorBar();
        case 18: return Mirrored(MirrorBar(), true, false);
        case 19: return Eraser();
        case 20: return GateDown();
        case 21: return EnergyPill();
        case 22: return Teleport();
        case 23: return GateRight();
        case 24: return Solid(kRed);
        case 25: return RandomTurn();
        case 26: return RedArrow();
        case 27: return Mirrored(GateRight(), true, false);
        // Flipped top to bottom, the down arrow points up; tile 27 likewise flips the right arrow
        // to the left.
        case 28: return Rotator();
        case 29: return Growth();
        case 30: return Trap();
        case 31: return Crumble();
        case 32: return Faster();
        case 33: return Slower();
        case 34: return Mirrored(GateDown(), false, true);
        case 35: return FixedMirror();
        case 36: return Mirrored(FixedMirror(), true, false);
        case 37: return Marker();
        case 38: return Ball();
        default: return Solid(kClear);
    }
}

}  // namespace

QImage MakeTileSheet() {
    // Tile n goes to column n % 4 and row n / 4, so tile 38 starts at pixel (32, 144). The sheet
    // has 40 cells, which bounds kTileCount, and a cell without a tile stays clear.
    QImage sheet = Canvas(4 * kSize, 10 * kSize, kClear, QImage::Format_ARGB32);
    for (int n = 0; n < kTileCount; ++n) {
        const QImage tile = MakeTile(n);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                sheet.setPixel(n % 4 * kSize + x, n / 4 * kSize + y, tile.pixel(x, y));
    }
    return sheet;
}

QImage BoardTile(int n) { return MakeTile(n); }

}  // namespace ztx::assetgen
