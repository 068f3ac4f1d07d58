// SPDX-License-Identifier: GPL-3.0-or-later
// The About box's picture: a grey sphere lit from the upper right, on black.
#include "Assets.h"
#include "Raster.h"

#include <algorithm>
#include <cmath>

#include "frontend/Layout.h"

namespace ztx::assetgen {

QImage MakeAboutBall() {
    // The sphere covers the box's ellipse: centred on it but half a pixel to
    // the right, and a pixel wider than its wider half.
    constexpr frontend::Rect kEllipse = frontend::kAboutEllipse;
    constexpr double kCx = kEllipse.left + kEllipse.width / 2.0 + 0.5;
    constexpr double kCy = kEllipse.top + kEllipse.height / 2.0;
    constexpr double kRadius = std::max(kEllipse.width, kEllipse.height) / 2 + 1;
    const double lx = 0.50, ly = -0.50, lz = 0.71;  // towards the light
    // The highlight sits in the gap between the title line and the credits
    // (about (258, 80)), so it never lies under the white text.
    const double hx = (258 - kCx) / kRadius, hy = (80 - kCy) / kRadius;
    const double hz = std::sqrt(1 - hx * hx - hy * hy);
    QImage img = Canvas(344, 342, qRgb(0, 0, 0));
    for (int py = 0; py < img.height(); ++py)
        for (int px = 0; px < img.width(); ++px) {
            const double nx = (px + 0.5 - kCx) / kRadius, ny = (py + 0.5 - kCy) / kRadius;
            const double d2 = nx * nx + ny * ny;
            const double cover = std::clamp((1 - std::sqrt(d2)) * kRadius + 0.5, 0.0, 1.0);
            if (cover <= 0) continue;
            const double nz = std::sqrt(std::max(0.0, 1 - d2));
            const double diffuse = std::max(0.0, nx * lx + ny * ly + nz * lz);
            const double shine = std::pow(std::max(0.0, nx * hx + ny * hy + nz * hz), 250);
            // A faint bounce of light on the lower left keeps the edge readable.
            const double bounce = std::max(0.0, -nx * 0.5 + ny * 0.6) * (1 - nz) * 0.35;
            const double grey = 20 + 112 * diffuse + 40 * bounce + 200 * shine;
            const int v = std::clamp(static_cast<int>(std::lround(grey * cover)), 0, 255);
            img.setPixel(px, py, qRgb(v, v, v));
        }
    return img;
}

}  // namespace ztx::assetgen
