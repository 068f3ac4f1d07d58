// SPDX-License-Identifier: GPL-3.0-or-later
// Small pixel helpers shared by the picture makers: colours, noise, flips, saving.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

namespace ztx::assetgen {

// A 5-bit colour channel as the 8-bit value the tile colours use (27 -> 222).
constexpr int From5Bit(int v) { return 255 * v / 31; }

QImage Canvas(int width, int height, QRgb fill, QImage::Format format = QImage::Format_RGB32);

// Blends two colours; t = 0 gives a, t = 1 gives b.
QRgb Mix(QRgb a, QRgb b, double t);
QRgb Scale(QRgb c, double factor);

// A pseudo-random value in [0, 1) fixed by its integer coordinates and a seed.
double Hash01(int x, int y, int seed);
// Smooth value noise in [0, 1) and a sum of octaves of it.
double ValueNoise(double x, double y, int seed);
double Fractal(double x, double y, int seed, int octaves);

// A small fixed-seed generator, the same on every machine.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    double Next01() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return (state_ & 0xffffffu) / 16777216.0;
    }
    double Between(double lo, double hi) { return lo + (hi - lo) * Next01(); }

private:
    std::uint32_t state_;
};

// Signed distance from (x, y) to a rounded rectangle spanning [left, right] x
// [top, bottom] with corner radius r: negative inside, positive outside.
double RoundedRectDistance(double x, double y, double left, double top, double right, double bottom,
                           double r);

QImage Mirrored(const QImage& img, bool horizontally, bool vertically);

// The picture in at most `colours` colours: unchanged if it has no more;
// otherwise the colours in `exact` stay as they are and the others are merged
// by median cut, each group becoming the mean of its pixels.
QImage Reduced(const QImage& img, int colours, const std::vector<QRgb>& exact);

// Writes a PNG whose bytes depend only on the pixels: with a palette when the
// picture has at most 256 colours, so that the game keeps it in 8 bits a pixel.
bool SavePng(QImage img, const QString& path);

}  // namespace ztx::assetgen
