// SPDX-License-Identifier: GPL-3.0-or-later
// The window's text font as a strip picture the game reads its glyphs from.
#include "Assets.h"
#include "PixelFont.h"
#include "Raster.h"

namespace ztx::assetgen {

namespace {

constexpr QRgb kStripBlack = qRgb(0, 0, 0);
constexpr QRgb kStripInk = qRgb(255, 255, 255);
constexpr QRgb kStripMark = qRgb(255, 0, 0);

int CellWidth(const PixelFont& font, char c) {
    if (c == ' ') return font.space;
    return static_cast<int>(font.glyphs.at(c).front().size()) + font.spacing;
}

}  // namespace

// One cell per character from ' ' to '~', left to right, each as wide as the
// letter's advance (its glyph and the space after it). Row 0 marks the first
// column of every cell; the glyphs stand in the rows below, white on black.
QImage MakeTextFont() {
    const PixelFont& font = UiTextFont();
    int width = 0;
    for (char c = ' '; c <= '~'; ++c) width += CellWidth(font, c);
    QImage strip = Canvas(width, font.height + 1, kStripBlack);
    int left = 0;
    for (char c = ' '; c <= '~'; ++c) {
        strip.setPixel(left, 0, kStripMark);
        if (c != ' ') DrawText(strip, font, std::string(1, c), left, 1, 1, kStripInk);
        left += CellWidth(font, c);
    }
    return strip;
}

}  // namespace ztx::assetgen
