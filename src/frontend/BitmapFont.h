// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own bitmap font: captions and labels drawn from a strip
// picture, so the title screen and play need no font system at all.
#pragma once

#include <array>
#include <string_view>

#include "frontend/Image.h"

namespace ztx::frontend {

class BitmapFont {
public:
    // Splits the strip: row 0 marks where each character's cell starts, the
    // rows below hold the glyphs in white. An unreadable strip gives a font
    // that draws nothing.
    explicit BitmapFont(const Image& strip);

    int Height() const { return glyphs_.Height(); }
    // Rows from the top of a line to its baseline.
    int Ascent() const { return Height() - kDescent; }

    // In font pixels. In a caption "&x" shows x underlined as its access key
    // and "&&" shows one "&"; characters the font lacks show as "?".
    int TextWidth(std::string_view caption) const;
    // Draws with the line's top-left at `at`, each font pixel a square of
    // scale x scale in the ink's colour.
    void Draw(Image& target, Point at, std::string_view caption, Argb ink, int scale = 1) const;

private:
    static constexpr char kFirst = ' ';
    static constexpr char kLast = '~';
    static constexpr int kDescent = 2;
    struct Cell {
        int left = 0;
        int width = 0;
    };

    const Cell& CellOf(char c) const;
    template <typename Visit>
    int Layout(std::string_view caption, Visit visit) const;

    Image glyphs_;  // the strip without its marker row
    std::array<Cell, kLast - kFirst + 1> cells_{};
};

// The letter after the first lone "&" of a caption, in lower case: the
// button's access key; 0 when it has none.
char AccessKey(std::string_view caption);

}  // namespace ztx::frontend
