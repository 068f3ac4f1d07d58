// SPDX-License-Identifier: GPL-3.0-or-later
// The close and minimize glyphs of the window's two flat buttons, white on black.
#include "Assets.h"
#include "Raster.h"

#include <initializer_list>

namespace ztx::assetgen {
namespace {

QImage Glyph(std::initializer_list<const char*> rows) {
    QImage img = Canvas(13, 11, qRgb(0, 0, 0));
    int y = 0;
    for (const char* row : rows) {
        for (int x = 0; x < 13 && row[x]; ++x)
            if (row[x] == 'X') img.setPixel(x, y, qRgb(255, 255, 255));
        ++y;
    }
    return img;
}

}  // namespace

QImage MakeCloseGlyph() {
    // clang-format off
    return Glyph({".............",
                  ".XX.......XX.",
                  "..XX.....XX..",
                  "...XX...XX...",
                  "....XX.XX....",
                  ".....XXX.....",
                  "....XX.XX....",
                  "...XX...XX...",
                  "..XX.....XX..",
                  ".XX.......XX.",
                  "............."});
    // clang-format on
}

QImage MakeMinimizeGlyph() {
    // clang-format off
    return Glyph({".............",
                  ".............",
                  ".............",
                  ".............",
                  ".............",
                  ".............",
                  ".............",
                  "...XXXXXX....",
                  "...XXXXXX....",
                  ".............",
                  "............."});
    // clang-format on
}

}  // namespace ztx::assetgen
