// Pixel helpers: colour mixing, deterministic noise, flips and stable PNG writing.
#include "Raster.h"

#include <algorithm>
#include <cmath>

namespace ztx::assetgen {

QImage Canvas(int width, int height, QRgb fill, QImage::Format format) {
    QImage img(width, height, format);
    img.fill(fill);
    return img;
}

static int Channel(double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

QRgb Mix(QRgb a, QRgb b, double t) {
    auto lerp = [t](int x, int y) { return Channel(x + (y - x) * t); };
    return qRgba(lerp(qRed(a), qRed(b)), lerp(qGreen(a), qGreen(b)), lerp(qBlue(a), qBlue(b)),
                 lerp(qAlpha(a), qAlpha(b)));
}

QRgb Scale(QRgb c, double factor) {
    return qRgba(Channel(qRed(c) * factor), Channel(qGreen(c) * factor), Channel(qBlue(c) * factor),
                 qAlpha(c));
}

double Hash01(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^
                      static_cast<std::uint32_t>(y) * 0xd8163841u ^
                      static_cast<std::uint32_t>(seed) * 0xcb1ab31fu;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return (h & 0xffffffu) / 16777216.0;
}

double ValueNoise(double x, double y, int seed) {
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double top = Hash01(x0, y0, seed) * (1 - sx) + Hash01(x0 + 1, y0, seed) * sx;
    const double bottom = Hash01(x0, y0 + 1, seed) * (1 - sx) + Hash01(x0 + 1, y0 + 1, seed) * sx;
    return top * (1 - sy) + bottom * sy;
}

double Fractal(double x, double y, int seed, int octaves) {
    double sum = 0, weight = 0.5, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += ValueNoise(x, y, seed + i) * weight;
        total += weight;
        x *= 2;
        y *= 2;
        weight *= 0.5;
    }
    return sum / total;
}

double RoundedRectDistance(double x, double y, double left, double top, double right,
                           double bottom, double r) {
    const double cx = (left + right) / 2, cy = (top + bottom) / 2;
    const double qx = std::abs(x - cx) - ((right - left) / 2 - r);
    const double qy = std::abs(y - cy) - ((bottom - top) / 2 - r);
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - r;
}

QImage Mirrored(const QImage &img, bool horizontally, bool vertically) {
    QImage out(img.size(), img.format());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            out.setPixel(horizontally ? img.width() - 1 - x : x,
                         vertically ? img.height() - 1 - y : y, img.pixel(x, y));
    return out;
}

bool SavePng(QImage img, const QString &path) {
    // The resolution would otherwise come from the screen the tool runs on.
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    return img.save(path, "PNG");
}

}  // namespace ztx::assetgen
