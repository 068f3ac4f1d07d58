// SPDX-License-Identifier: GPL-3.0-or-later
// The glyph tables of the three pixel fonts and the code that sets text with them.
#include "PixelFont.h"

#include <stdexcept>

namespace ztx::assetgen {

// Sets short texts in pixel letters drawn as rows of 'X' and '.'. Each font function hands out a
// table built on its first call and kept for the rest of the run. One layout walk serves both
// measuring and rendering, so the two can't disagree on where a letter falls. Rendering measures
// the text, fills an ink map of that size, and drawing then copies the inked pixels to a picture
// in one colour. A glyph must have as many rows as its font is high, all equally wide; widths may
// differ between letters.
const PixelFont& TitleFont() {
    // clang-format off
    static const PixelFont font{8, 2, 4, {
        {'A', {"..XXXX..", ".XXXXXX.", "XXX..XXX", "XX....XX", "XXXXXXXX", "XXXXXXXX", "XX....XX", "XX....XX"}},
        {'E', {"XXXXXXXX", "XXXXXXXX", "XX......", "XXXXXX..", "XXXXXX..", "XX......", "XXXXXXXX", "XXXXXXXX"}},
        {'I', {"XXXXXX", "XXXXXX", "..XX..", "..XX..", "..XX..", "..XX..", "XXXXXX", "XXXXXX"}},
        {'N', {"XX....XX", "XXX...XX", "XXXX..XX", "XX.XX.XX", "XX..XXXX", "XX...XXX", "XX....XX", "XX....XX"}},
        {'R', {"XXXXXXX.", "XXXXXXXX", "XX....XX", "XXXXXXXX", "XXXXXXX.", "XX..XXX.", "XX...XXX", "XX....XX"}},
        {'T', {"XXXXXXXX", "XXXXXXXX", "...XX...", "...XX...", "...XX...", "...XX...", "...XX...", "...XX..."}},
        {'X', {"XX....XX", "XXX..XXX", ".XXXXXX.", "..XXXX..", "..XXXX..", ".XXXXXX.", "XXX..XXX", "XX....XX"}},
        {'Z', {"XXXXXXXX", "XXXXXXXX", "....XXX.", "...XXX..", "..XXX...", ".XXX....", "XXXXXXXX", "XXXXXXXX"}},
    }};
    // clang-format on
    return font;
}

// Capitals and a comma only, so a small letter in the text throws. The comma is two columns wide
// and takes up less of the line than a letter.
const PixelFont& TaglineFont() {
    // clang-format off
    static const PixelFont font{6, 2, 7, {
        {'A', {".XXX.", "X...X", "X...X", "XXXXX", "X...X", "X...X"}},
        {'B', {"XXXX.", "X...X", "XXXX.", "X...X", "X...X", "XXXX."}},
        {'C', {".XXXX", "X....", "X....", "X....", "X....", ".XXXX"}},
        {'D', {"XXXX.", "X...X", "X...X", "X...X", "X...X", "XXXX."}},
        {'E', {"XXXXX", "X....", "XXXX.", "X....", "X....", "XXXXX"}},
        {'F', {"XXXXX", "X....", "XXXX.", "X....", "X....", "X...."}},
        {'H', {"X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"}},
        {'I', {"XXX", ".X.", ".X.", ".X.", ".X.", "XXX"}},
        {'L', {"X....", "X....", "X....", "X....", "X....", "XXXXX"}},
        {'N', {"X...X", "XX..X", "X.X.X", "X..XX", "X...X", "X...X"}},
        {'R', {"XXXX.", "X...X", "X...X", "XXXX.", "X..X.", "X...X"}},
        {'T', {"XXXXX", "..X..", "..X..", "..X..", "..X..", "..X.."}},
        {',', {"..", "..", "..", ".X", ".X", "X."}},
    }};
    // clang-format on
    return font;
}

// Capitals fill the top seven of the nine rows and most small letters start at the third. The last
// two rows are for the tails of 'g' and 'y'; the other glyphs leave them blank so that all stand
// on one baseline.
const PixelFont& CaptionFont() {
    // clang-format off
    static const PixelFont font{9, 1, 3, {
        {'E', {"XXXXX", "X....", "X....", "XXXX.", "X....", "X....", "XXXXX", ".....", "....."}},
        {'L', {"X....", "X....", "X....", "X....", "X....", "X....", "XXXXX", ".....", "....."}},
        {'S', {".XXX.", "X...X", "X....", ".XXX.", "....X", "X...X", ".XXX.", ".....", "....."}},
        {'T', {"XXXXX", "..X..", "..X..", "..X..", "..X..", "..X..", "..X..", ".....", "....."}},
        {'c', {"....", "....", ".XXX", "X...", "X...", "X...", ".XXX", "....", "...."}},
        {'e', {".....", ".....", ".XXX.", "X...X", "XXXXX", "X....", ".XXXX", ".....", "....."}},
        {'g', {".....", ".....", ".XXXX", "X...X", "X...X", "X...X", ".XXXX", "....X", ".XXX."}},
        {'i', {".X.", "...", "XX.", ".X.", ".X.", ".X.", "XXX", "...", "..."}},
        {'m', {".....", ".....", "XX.X.", "X.X.X", "X.X.X", "X.X.X", "X.X.X", ".....", "....."}},
        {'n', {".....", ".....", "XXXX.", "X...X", "X...X", "X...X", "X...X", ".....", "....."}},
        {'o', {".....", ".....", ".XXX.", "X...X", "X...X", "X...X", ".XXX.", ".....", "....."}},
        {'r', {"....", "....", "X.XX", "XX..", "X...", "X...", "X...", "....", "...."}},
        {'s', {"....", "....", ".XXX", "X...", ".XX.", "...X", "XXX.", "....", "...."}},
        {'v', {".....", ".....", "X...X", "X...X", "X...X", ".X.X.", "..X..", ".....", "....."}},
        {'y', {".....", ".....", "X...X", "X...X", "X...X", "X...X", ".XXXX", "....X", ".XXX."}},
    }};
    // clang-format on
    return font;
}

namespace {

// The lookup is exact, with no fallback between cases. A character the font lacks throws instead
// of leaving a hole in the picture.
const std::vector<std::string>& GlyphOf(const PixelFont& font, char c) {
    auto it = font.glyphs.find(c);
    if (it == font.glyphs.end()) throw std::invalid_argument(std::string("no glyph for ") + c);
    return it->second;
}

// Calls visit(column offset, glyph) for each letter, in font pixels; returns the width.
template <typename Visit>
int Layout(const PixelFont& font, std::string_view text, Visit visit) {
    int x = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Handled before the lookup, so a space needs no glyph in the table.
        if (text[i] == ' ') {
            x += font.space;
            continue;
        }
        const auto& glyph = GlyphOf(font, text[i]);
        visit(x, glyph);
        // The first row stands for the whole glyph's width, which is why its rows must be equally
        // long.
        x += static_cast<int>(glyph.front().size());
        // The gap goes only between two adjoining letters: "AB C" gets one, after A. None trails
        // the last letter, so the width ends at its last column.
        if (i + 1 < text.size() && text[i + 1] != ' ') x += font.spacing;
    }
    return x;
}

}  // namespace

int TextWidth(const PixelFont& font, std::string_view text, int scale) {
    // Scaling the finished sum widens gaps and spaces along with the letters: a lone title 'I', 6
    // columns wide, measures 18 at scale 3.
    return Layout(font, text, [](int, const auto&) {}) * scale;
}

InkMap RenderText(const PixelFont& font, std::string_view text, int scale) {
    InkMap map;
    map.width = TextWidth(font, text, scale);
    map.height = font.height * scale;
    // Starts with no ink, one entry a pixel, row after row. Empty text has width 0 and gives an
    // empty map.
    map.ink.assign(static_cast<size_t>(map.width) * map.height, 0);
    Layout(font, text, [&](int left, const std::vector<std::string>& glyph) {
        for (int row = 0; row < font.height; ++row)
            for (int col = 0; col < static_cast<int>(glyph[row].size()); ++col) {
                if (glyph[row][col] != 'X') continue;
                // Each font pixel becomes a scale x scale block. At scale 2, row 3 and column 1 of
                // a glyph at offset 10 ink rows 6 and 7, columns 22 and 23.
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx)
                        map.ink[(row * scale + dy) * map.width + (left + col) * scale + dx] = 1;
            }
    });
    return map;
}

void DrawText(QImage& img, const PixelFont& font, std::string_view text, int x, int y, int scale,
              QRgb colour) {
    // Rendered whole before the picture is touched, so a missing glyph throws with nothing half
    // drawn.
    const InkMap map = RenderText(font, text, scale);
    // Pixels without ink keep what the picture had, and ink falling outside the picture is
    // clipped.
    for (int py = 0; py < map.height; ++py)
        for (int px = 0; px < map.width; ++px)
            if (map.At(px, py) && img.valid(x + px, y + py)) img.setPixel(x + px, y + py, colour);
}

}  // namespace ztx::assetgen
