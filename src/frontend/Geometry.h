// SPDX-License-Identifier: GPL-3.0-or-later
// Points, sizes and rectangles in whole pixels, as every front end places things.
#pragma once

#include <algorithm>

namespace ztx::frontend {

struct Point {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(Size, Size) = default;
};

// Left and top included, right and bottom excluded.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr int Right() const { return left + width; }
    constexpr int Bottom() const { return top + height; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool Contains(Point p) const {
        return p.x >= left && p.x < Right() && p.y >= top && p.y < Bottom();
    }
    constexpr Point TopLeft() const { return {left, top}; }
    constexpr Rect Moved(Point by) const { return {left + by.x, top + by.y, width, height}; }
    constexpr Rect Intersected(const Rect& o) const {
        const int l = std::max(left, o.left), t = std::max(top, o.top);
        const int r = std::min(Right(), o.Right()), b = std::min(Bottom(), o.Bottom());
        return r > l && b > t ? Rect{l, t, r - l, b - t} : Rect{};
    }
    // The smallest rectangle holding both; an empty one adds nothing.
    constexpr Rect United(const Rect& o) const {
        if (o.IsEmpty()) return *this;
        if (IsEmpty()) return o;
        const int l = std::min(left, o.left), t = std::min(top, o.top);
        return {l, t, std::max(Right(), o.Right()) - l, std::max(Bottom(), o.Bottom()) - t};
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace ztx::frontend
