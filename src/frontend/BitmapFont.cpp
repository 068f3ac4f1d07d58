// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the strip picture and sets captions with it.
#include "frontend/BitmapFont.h"

#include <cctype>

namespace ztx::frontend {

namespace {

// Cuts a strip picture into one cell per character and sets captions from those cells. The
// constructor finds the cell edges in the marker row and keeps the glyph rows only when the count
// matches exactly. TextWidth and Draw both walk a caption through Layout, so measured and drawn
// widths agree, up to the scale.
constexpr Argb kStripInk = Opaque(255, 255, 255);

}  // namespace

BitmapFont::BitmapFont(const Image& strip) {
    if (strip.Height() < 2) return;
    // The top-left pixel defines the marker colour, so the first cell starts at column 0.
    const Argb mark = strip.Pixel(0, 0);
    std::size_t found = 0;
    for (int x = 0; x < strip.Width(); ++x) {
        if (strip.Pixel(x, 0) != mark) continue;
        if (found == cells_.size()) return;
        cells_[found++].left = x;
    }
    // Too few or too many markers leave the widths at 0 and glyphs_ null, which Draw tests for.
    if (found != cells_.size()) return;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        // A cell runs to the next marker, so its width includes the gap after the letter.
        const int right = i + 1 < cells_.size() ? cells_[i + 1].left : strip.Width();
        cells_[i].width = right - cells_[i].left;
    }
    glyphs_ = strip.Copy({0, 1, strip.Width(), strip.Height() - 1});
}

const BitmapFont::Cell& BitmapFont::CellOf(char c) const {
    return cells_[(c >= kFirst && c <= kLast ? c : '?') - kFirst];
}

// Calls visit(x, cell, underlined) for each character shown; returns the width.
template <typename Visit>
int BitmapFont::Layout(std::string_view caption, Visit visit) const {
    int x = 0;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        bool underlined = false;
        if (caption[i] == '&') {
            // A lone "&" at the very end shows nothing and takes no width.
            if (++i == caption.size()) break;
            underlined = caption[i] != '&';
        }
        const Cell& cell = CellOf(caption[i]);
        visit(x, cell, underlined);
        x += cell.width;
    }
    return x;
}

int BitmapFont::TextWidth(std::string_view caption) const {
    return Layout(caption, [](int, const Cell&, bool) {});
}

void BitmapFont::Draw(Image& target, Point at, std::string_view caption, Argb ink, int scale) const {
    if (glyphs_.IsNull()) return;
    Layout(caption, [&](int x, const Cell& cell, bool underlined) {
        const Point origin{at.x + x * scale, at.y};
        for (int gy = 0; gy < Height(); ++gy)
            for (int gx = 0; gx < cell.width; ++gx)
                if (glyphs_.Pixel(cell.left + gx, gy) == kStripInk)
                    target.Fill({origin.x + gx * scale, origin.y + gy * scale, scale, scale}, ink);
        // The underline spans the letter, not the gap after it.
        if (underlined)
            target.Fill({origin.x, origin.y + (Height() - 1) * scale, (cell.width - 1) * scale, scale}, ink);
    });
}

char AccessKey(std::string_view caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] != '&')
            return static_cast<char>(std::tolower(static_cast<unsigned char>(caption[i + 1])));
        // Skips the second half of "&&", which would otherwise pass for a lone "&": "A && &B"
        // gives 'b'.
        ++i;
    }
    return 0;
}

}  // namespace ztx::frontend
