// SPDX-License-Identifier: GPL-3.0-or-later
// The application icon: the fixed deflector tile with the ball glancing off it.
#include "Assets.h"
#include "Raster.h"

#include <QBuffer>
#include <QtEndian>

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

namespace {

// A 32-bit RGBA PNG whose bytes depend only on the pixels. Windows reads PNG
// icons in that form; a palette one it may not.
QByteArray RgbaPng(QImage img) {
    img = img.convertToFormat(QImage::Format_ARGB32);
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    img.save(&png, "PNG");
    return png.data();
}

void Append16(QByteArray& bytes, quint16 value) {
    value = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&value), 2);
}

void Append32(QByteArray& bytes, quint32 value) {
    value = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&value), 4);
}

}  // namespace

QByteArray MakeIconFile(const QImage& icon) {
    // Scaled by nearest neighbour so that the pixel art stays crisp.
    constexpr int kSizes[] = {16, 24, 32, 48, 64, 256};
    constexpr int kHeader = 6, kEntry = 16;
    QByteArray header, images;
    Append16(header, 0);  // reserved
    Append16(header, 1);  // an icon, not a cursor
    Append16(header, std::size(kSizes));
    for (int size : kSizes) {
        const QByteArray png =
            RgbaPng(icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        header.append(static_cast<char>(size % 256));  // width and height; 0 is 256
        header.append(static_cast<char>(size % 256));
        header.append(2, '\0');  // no palette, reserved
        Append16(header, 1);     // planes
        Append16(header, 32);    // bits a pixel
        Append32(header, png.size());
        Append32(header, kHeader + kEntry * std::size(kSizes) + images.size());
        images += png;
    }
    return header + images;
}

}  // namespace ztx::assetgen
