// SPDX-License-Identifier: GPL-3.0-or-later
// Window outlines and placement.
#include "frontend/Shapes.h"

#include <algorithm>
#include <cmath>

#include "frontend/Layout.h"

namespace ztx::frontend {

namespace {

// How far row y (from the rectangle's top) is indented on each side.
int RowInset(int y, int height, double radiusX, double radiusY) {
    // Rows are measured at their middle, so top and bottom corners come out symmetric.
    const double centre = y + 0.5;
    double dy = 0.0;
    if (centre < radiusY) {
        dy = radiusY - centre;
    } else if (centre > height - radiusY) {
        dy = centre - (height - radiusY);
    } else {
        // Rows between the corners have no indent. A zero radius also ends here, before the
        // division.
        return 0;
    }
    // The ellipse's half width at this height; max keeps rounding from putting a negative under
    // the root. With height 100 and radii of 50, row 0 has dy 49.5 and dx about 7.05, an indent of
    // 43.
    const double dx = radiusX * std::sqrt(std::max(0.0, 1.0 - (dy / radiusY) * (dy / radiusY)));
    return static_cast<int>(std::lround(radiusX - dx));
}

}  // namespace

Outline RoundedOutline(const Rect& rect, int ellipseWidth, int ellipseHeight) {
    const double radiusX = ellipseWidth / 2.0;
    const double radiusY = ellipseHeight / 2.0;
    Outline runs;
    int runStart = 0;
    int runInset = RowInset(0, rect.height, radiusX, radiusY);
    for (int y = 1; y <= rect.height; ++y) {
        // One step past the last row, -1 differs from any real indent and so closes the final run.
        const int inset = y < rect.height ? RowInset(y, rect.height, radiusX, radiusY) : -1;
        if (inset == runInset) continue;
        const int width = rect.width - 2 * runInset;
        // A run whose indents use up the whole width is left out.
        if (width > 0) runs.push_back({rect.left + runInset, rect.top + runStart, width, y - runStart});
        runStart = y;
        runInset = inset;
    }
    return runs;
}

Outline MainWindowOutline() {
    return RoundedOutline(kWindowShape, kWindowCornerSize.width, kWindowCornerSize.height);
}

Outline AboutBoxOutline() { return RoundedOutline(kAboutEllipse, kAboutEllipse.width, kAboutEllipse.height); }

bool OutlineContains(const Outline& outline, Point p) {
    for (const Rect& run : outline)
        if (run.Contains(p)) return true;
    return false;
}

Point CentredOn(const Rect& screen, Size window) {
    return {screen.left + std::max(0, (screen.width - window.width) / 2),
            screen.top + std::max(0, (screen.height - window.height) / 2)};
}

int WholeScale(double pixelRatio, Size window, Size screen) {
    int scale = static_cast<int>(pixelRatio + 1e-6);  // a ratio of 2 computed as 1.9999999 is still 2
    // Ratio 3 with a 584 x 545 window on 1920 x 1080: 3 and 2 are both too tall (1635, 1090),
    // leaving 1.
    while (scale > 1 && (window.width * scale > screen.width || window.height * scale > screen.height))
        --scale;
    // A ratio below 1 was cut to 0 above.
    return std::max(1, scale);
}

}  // namespace ztx::frontend
