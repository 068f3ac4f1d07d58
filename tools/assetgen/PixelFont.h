// SPDX-License-Identifier: GPL-3.0-or-later
// Bitmap letters drawn from our own tables, so no picture depends on installed fonts.
#pragma once

#include <QImage>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ztx::assetgen {

// A set of letters, each a few rows of '.' and 'X' of equal length.
struct PixelFont {
    int height = 0;   // rows of every glyph, descenders included
    int spacing = 1;  // empty columns between letters
    int space = 3;    // width of a blank between words
    std::map<char, std::vector<std::string>> glyphs;
};

const PixelFont& TitleFont();    // bold capitals of the game's name, 8 x 8
const PixelFont& TaglineFont();  // small capitals, 5 x 6
const PixelFont& CaptionFont();  // mixed case with descenders, 5 x 7 (+2)
const PixelFont& UiTextFont();   // every printable character, 8 high (+2), for the window's text

// Which pixels of a text are inked, one byte per pixel, each font pixel a
// square of scale x scale.
struct InkMap {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> ink;
    bool At(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && ink[y * width + x]; }
};

InkMap RenderText(const PixelFont& font, std::string_view text, int scale);
int TextWidth(const PixelFont& font, std::string_view text, int scale);

// Paints the inked pixels of a text in one colour with its top-left at (x, y).
void DrawText(QImage& img, const PixelFont& font, std::string_view text, int x, int y, int scale,
              QRgb colour);

}  // namespace ztx::assetgen
