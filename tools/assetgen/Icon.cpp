// SPDX-License-Identifier: GPL-3.0-or-later
// The application icon: the fixed deflector tile with the ball glancing off it.
#include "Assets.h"
#include "Raster.h"

#include <algorithm>
#include <cmath>

namespace ztx::assetgen {

QImage MakeIcon() {
    constexpr int kSize = 256, kPixel = 14;  // tile pixels as 14 x 14 blocks
    constexpr int kTileLeft = (kSize - 16 * kPixel) / 2;
    QImage img = Canvas(kSize, kSize, 0x00000000, QImage::Format_ARGB32);
    const QImage tile = BoardTile(36);
    for (int y = 0; y < 16 * kPixel; ++y)
        for (int x = 0; x < 16 * kPixel; ++x) {
            // Round the tile's corners a little for a friendlier outline.
            const double corner =
                RoundedRectDistance(x + 0.5, y + 0.5, 0, 0, 16 * kPixel, 16 * kPixel, 2.5 * kPixel);
            if (corner > 0) continue;
            img.setPixel(kTileLeft + x, kTileLeft + y, tile.pixel(x / kPixel, y / kPixel));
        }
    // The ball, shaded, on the upper left of the bar.
    const double bx = 84, by = 84, r = 34;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const double dx = x + 0.5 - bx, dy = y + 0.5 - by, d = std::hypot(dx, dy);
            if (d > r + 2.5) continue;
            if (d > r) {
                img.setPixel(x, y, qRgb(0, 0, 0));  // a dark ring parts ball from tile
                continue;
            }
            const double nz = std::sqrt(std::max(0.0, 1 - d * d / (r * r)));
            const double light = 0.45 + 0.55 * std::max(0.0, (-dx - dy) / r * 0.45 + nz * 0.75);
            QRgb c = Scale(qRgb(255, 255, 255), std::min(1.0, light));
            if (std::hypot(dx + 11, dy + 11) < 7) c = qRgb(255, 255, 255);
            img.setPixel(x, y, c);
        }
    return img;
}

}  // namespace ztx::assetgen
