// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel helpers: colour mixing, deterministic noise, flips and stable PNG writing.
#include "Raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace ztx::assetgen {

// Makes blank pictures, mixes colours, computes repeatable noise, mirrors pictures, cuts down
// their colours and saves them as PNG. The noise builds up in layers: Fractal sums ValueNoise,
// which blends the Hash01 values at the corners of a grid cell. Reducing colours goes from a
// histogram through repeated splitting of colour groups to one mean per group, while saving uses
// the same histogram to build a palette. Nothing is kept between calls, and ordered maps and full
// tie-breaks make equal input give equal output.
QImage Canvas(int width, int height, QRgb fill, QImage::Format format) {
    QImage img(width, height, format);
    img.fill(fill);
    return img;
}

// Saturates instead of wrapping: qRgba keeps just the low 8 bits of a channel, so an unclamped 300
// would come out as 44. This lets Scale take factors above 1.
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

// Unsigned arithmetic makes overflow and negative coordinates well defined. The low 24 bits
// divided by 2^24 stay below 1.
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
    // Floor, not a cast, keeps the cells even below zero: -0.25 lies in cell -1 with fx 0.75,
    // where a cast would give cell 0 and fx -0.25.
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double top = Hash01(x0, y0, seed) * (1 - sx) + Hash01(x0 + 1, y0, seed) * sx;
    const double bottom = Hash01(x0, y0 + 1, seed) * (1 - sx) + Hash01(x0 + 1, y0 + 1, seed) * sx;
    return top * (1 - sy) + bottom * sy;
}

// Each octave doubles the frequency and halves the weight. Dividing by the total, 0.875 for three
// octaves, keeps the range of ValueNoise; octaves must be at least 1, or this is 0 / 0.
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

double RoundedRectDistance(double x, double y, double left, double top, double right, double bottom,
                           double r) {
    const double cx = (left + right) / 2, cy = (top + bottom) / 2;
    // Folds the point into one quadrant and measures from the rectangle shrunk by r. For a box
    // from 0 to 10 with r = 2, the point (12, 5) has qx = 4 and qy = -3, giving 4 + 0 - 2 = 2
    // outside.
    const double qx = std::abs(x - cx) - ((right - left) / 2 - r);
    const double qy = std::abs(y - cy) - ((bottom - top) / 2 - r);
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - r;
}

// Expects a direct-colour picture, since pixel returns a colour but setPixel on an indexed picture
// takes a palette index.
QImage Mirrored(const QImage& img, bool horizontally, bool vertically) {
    QImage out(img.size(), img.format());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            out.setPixel(horizontally ? img.width() - 1 - x : x, vertically ? img.height() - 1 - y : y,
                         img.pixel(x, y));
    return out;
}

namespace {

struct ColourCount {
    QRgb colour;
    long long count;
};
using ColourBox = std::vector<ColourCount>;

int ChannelOf(QRgb c, int channel) {
    const std::array<int, 4> values = {qRed(c), qGreen(c), qBlue(c), qAlpha(c)};
    return values[channel];
}

// The channel whose values spread widest in the box, and that spread.
std::pair<int, int> WidestChannel(const ColourBox& box) {
    // Starting at -1 lets a one-colour box report spread 0. On a tie the earlier channel wins. The
    // box must not be empty.
    std::pair<int, int> widest{0, -1};
    for (int channel = 0; channel < 4; ++channel) {
        const auto [lo, hi] = std::minmax_element(box.begin(), box.end(), [channel](auto& a, auto& b) {
            return ChannelOf(a.colour, channel) < ChannelOf(b.colour, channel);
        });
        const int spread = ChannelOf(hi->colour, channel) - ChannelOf(lo->colour, channel);
        if (spread > widest.second) widest = {channel, spread};
    }
    return widest;
}

// Splits the box along its widest channel where half its pixels lie on each side.
ColourBox SplitOff(ColourBox& box) {
    const int channel = WidestChannel(box).first;
    // Ties fall back to the whole colour value, because std::sort may leave equal elements in any
    // order and the cut would then vary.
    std::sort(box.begin(), box.end(), [channel](auto& a, auto& b) {
        const int va = ChannelOf(a.colour, channel), vb = ChannelOf(b.colour, channel);
        return va != vb ? va < vb : a.colour < b.colour;
    });
    long long total = 0;
    for (const ColourCount& c : box) total += c.count;
    // Both parts keep at least one colour, provided the box has two or more. Counts 1, 1, 1, 5
    // stop at cut = 3, leaving the 5 alone in the upper part.
    std::size_t cut = 1;
    for (long long below = box[0].count; cut + 1 < box.size() && 2 * below < total; ++cut)
        below += box[cut].count;
    ColourBox upper(box.begin() + static_cast<std::ptrdiff_t>(cut), box.end());
    box.resize(cut);
    return upper;
}

QRgb Mean(const ColourBox& box) {
    std::array<long long, 4> sum{};
    long long total = 0;
    for (const ColourCount& c : box) {
        for (int channel = 0; channel < 4; ++channel) sum[channel] += ChannelOf(c.colour, channel) * c.count;
        total += c.count;
    }
    // Adding half the total rounds to nearest: one pixel each of 10 and 11 gives (21 + 1) / 2 =
    // 11.
    auto mean = [&](int channel) { return static_cast<int>((sum[channel] + total / 2) / total); };
    return qRgba(mean(0), mean(1), mean(2), mean(3));
}

std::map<QRgb, long long> Histogram(const QImage& img) {
    std::map<QRgb, long long> counts;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) ++counts[img.pixel(x, y)];
    return counts;
}

// The picture with a palette of exactly its colours, `counts`, in their fixed
// order. (Qt's own conversion rounds the colours of a picture with alpha to a
// colour cube.)
QImage Indexed(const QImage& img, const std::map<QRgb, long long>& counts) {
    // `counts` must come from this same picture and hold at most 256 colours, as an index has 8
    // bits and a colour not listed would silently get index 0.
    QList<QRgb> palette;
    std::map<QRgb, int> indexOf;
    for (const auto& [colour, count] : counts) {
        indexOf[colour] = static_cast<int>(palette.size());
        palette.push_back(colour);
    }
    QImage out(img.size(), QImage::Format_Indexed8);
    out.setColorTable(palette);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) out.setPixel(x, y, static_cast<uint>(indexOf[img.pixel(x, y)]));
    return out;
}

}  // namespace

QImage Reduced(const QImage& img, int colours, const std::vector<QRgb>& exact) {
    const std::map<QRgb, long long> counts = Histogram(img);
    if (static_cast<int>(counts.size()) <= colours) return img;
    // Exact colours never enter a box, so they are missing from `merged` below and their pixels
    // stay untouched.
    std::vector<ColourBox> boxes(1);
    for (const auto& [colour, count] : counts)
        if (std::find(exact.begin(), exact.end(), colour) == exact.end()) boxes[0].push_back({colour, count});
    std::vector<int> spreads = {WidestChannel(boxes[0]).second};
    // Each exact colour uses up one place even if the picture lacks it: 16 colours with 3 exact
    // leave room for 13 boxes.
    while (static_cast<int>(boxes.size() + exact.size()) < colours) {
        const auto widest = std::max_element(spreads.begin(), spreads.end()) - spreads.begin();
        // A largest spread of 0 means each box is down to a single colour and cannot be split.
        if (spreads[widest] <= 0) break;
        boxes.push_back(SplitOff(boxes[widest]));
        // SplitOff shrank this box in place, so its old spread no longer holds.
        spreads[widest] = WidestChannel(boxes[widest]).second;
        spreads.push_back(WidestChannel(boxes.back()).second);
    }
    std::map<QRgb, QRgb> merged;
    for (const ColourBox& box : boxes) {
        const QRgb mean = Mean(box);
        for (const ColourCount& c : box) merged[c.colour] = mean;
    }
    QImage out = img.copy();
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            if (auto it = merged.find(out.pixel(x, y)); it != merged.end()) out.setPixel(x, y, it->second);
    return out;
}

bool SavePng(QImage img, const QString& path) {
    // The resolution would otherwise come from the screen the tool runs on.
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    // With 257 colours or more the picture is saved in the format it came in.
    if (const auto counts = Histogram(img); counts.size() <= 256) img = Indexed(img, counts);
    return img.save(path, "PNG");
}

}  // namespace ztx::assetgen
