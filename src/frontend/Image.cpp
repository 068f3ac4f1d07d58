// SPDX-License-Identifier: GPL-3.0-or-later
// A picture in memory and the game's ways of drawing one into another.
#include "frontend/Image.h"

#include <algorithm>

namespace ztx::frontend {

Image::Image(int width, int height, Argb fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

void Image::Fill(const Rect& area, Argb colour) {
    const Rect clipped = area.Intersected(Bounds());
    for (int y = clipped.top; y < clipped.Bottom(); ++y)
        std::fill_n(Row(y) + clipped.left, clipped.width, colour);
}

void Image::Draw(const Image& from, const Rect& source, Point at, const Rect& clip) {
    const Rect part = source.Intersected(from.Bounds());
    const Point shift{at.x - source.left, at.y - source.top};
    const Rect target = part.Moved(shift).Intersected(Bounds()).Intersected(clip);
    for (int y = target.top; y < target.Bottom(); ++y) {
        const Argb* in = from.Row(y - shift.y) + (target.left - shift.x);
        Argb* out = Row(y) + target.left;
        for (int x = 0; x < target.width; ++x)
            if (!IsClear(in[x])) out[x] = in[x];
    }
}

void Image::DrawScaled(const Image& from, const Rect& source, const Rect& target, const Rect& clip) {
    if (source.IsEmpty() || target.IsEmpty()) return;
    const Rect visible = target.Intersected(Bounds()).Intersected(clip);
    for (int y = visible.top; y < visible.Bottom(); ++y) {
        const int sy = source.top + ((2 * (y - target.top) + 1) * source.height) / (2 * target.height);
        if (sy < 0 || sy >= from.Height()) continue;
        Argb* out = Row(y);
        for (int x = visible.left; x < visible.Right(); ++x) {
            const int sx = source.left + ((2 * (x - target.left) + 1) * source.width) / (2 * target.width);
            if (sx < 0 || sx >= from.Width()) continue;
            const Argb pixel = from.Pixel(sx, sy);
            if (!IsClear(pixel)) out[x] = pixel;
        }
    }
}

Image Image::Copy(const Rect& area) const {
    Image part(area.width, area.height);
    part.Draw(*this, area, {0, 0});
    return part;
}

void Image::Replace(Argb colour, Argb with) { std::replace(pixels_.begin(), pixels_.end(), colour, with); }

}  // namespace ztx::frontend
