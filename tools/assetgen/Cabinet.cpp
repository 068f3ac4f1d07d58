// SPDX-License-Identifier: GPL-3.0-or-later
// The window's background: a walnut cabinet with mitred boards around a black screen.
#include "Assets.h"
#include "Raster.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "frontend/Layout.h"

namespace ztx::assetgen {
namespace {

constexpr int kWidth = 606, kHeight = 566;
const QRgb kKeyGreen = qRgb(0, 255, 0);  // see-through outside the cabinet

// The window's rounded shape as it falls on this picture, where the picture
// is placed on the window. Its edge is where the wood's rounded edge is drawn.
constexpr frontend::Rect kShape = frontend::kWindowShape;
constexpr frontend::Point kPlaced = frontend::kCabinetPicture.TopLeft();
constexpr double kShapeLeft = kShape.left - kPlaced.x, kShapeTop = kShape.top - kPlaced.y;
constexpr double kShapeRight = kShape.Right() - kPlaced.x, kShapeBottom = kShape.Bottom() - kPlaced.y;
constexpr double kShapeRadius = frontend::kWindowCornerSize.width / 2;
// The wood reaches 3 pixels beyond it, so the shape never shows the key colour.
constexpr double kWoodBeyond = 3;
constexpr double kOuterLeft = kShapeLeft - kWoodBeyond, kOuterTop = kShapeTop - kWoodBeyond;
constexpr double kOuterRight = kShapeRight + kWoodBeyond, kOuterBottom = kShapeBottom + kWoodBeyond;
constexpr double kOuterRadius = kShapeRadius + kWoodBeyond;
// The screen: picture pixels 18..574 across and 22..463 down.
constexpr double kScreenLeft = 18, kScreenTop = 22, kScreenRight = 575, kScreenBottom = 464;
constexpr double kScreenRadius = 24;

enum Board { kTop, kBottom, kLeft, kRight };

// Which of the four mitred boards a point belongs to: the one whose width it
// has crossed the smallest share of.
Board BoardAt(double x, double y) {
    const std::array<double, 4> share = {
        (y - kOuterTop) / (kScreenTop - kOuterTop),
        (kOuterBottom - y) / (kOuterBottom - kScreenBottom),
        (x - kOuterLeft) / (kScreenLeft - kOuterLeft),
        (kOuterRight - x) / (kOuterRight - kScreenRight),
    };
    return static_cast<Board>(std::min_element(share.begin(), share.end()) - share.begin());
}

// Walnut: warped growth lines across the board, fine pores along it.
QRgb Wood(double along, double across, int seed) {
    const QRgb light = qRgb(128, 78, 42), dark = qRgb(54, 29, 15);
    const double warp = Fractal(along * 0.006, across * 0.035, seed, 4);
    const double rings = across * 0.16 + warp * 7.0 + std::sin(along * 0.013 + seed) * 0.6;
    const double line = std::pow(0.5 + 0.5 * std::sin(rings * 2 * M_PI), 4);
    const double pores = ValueNoise(along * 0.35, across * 2.2, seed + 11);
    const double figure = Fractal(along * 0.02, across * 0.02, seed + 23, 3);
    const double t = std::clamp(0.15 + 0.45 * line + 0.25 * pores + 0.35 * (figure - 0.5), 0.0, 1.0);
    return Mix(light, dark, t);
}

QRgb BoardWood(Board board, double x, double y) {
    switch (board) {
        case kTop: return Wood(x, y, 3);
        case kBottom: return Wood(x + 900, y, 5);
        case kLeft: return Wood(y, x + 40, 7);
        case kRight: return Wood(y + 300, x, 9);
    }
    return 0;
}

// Light from the upper left falling on a slope whose downhill direction is (nx, ny).
double Lit(double nx, double ny) { return (-nx - ny) * std::sqrt(0.5); }

// Direction of steepest rise of a distance field at (x, y).
void Gradient(double (*field)(double, double), double x, double y, double& gx, double& gy) {
    gx = field(x + 0.5, y) - field(x - 0.5, y);
    gy = field(x, y + 0.5) - field(x, y - 0.5);
    const double len = std::hypot(gx, gy);
    if (len > 0) gx /= len, gy /= len;
}

double OuterDistance(double x, double y) {
    return RoundedRectDistance(x, y, kOuterLeft, kOuterTop, kOuterRight, kOuterBottom, kOuterRadius);
}

double ShapeDistance(double x, double y) {
    return RoundedRectDistance(x, y, kShapeLeft, kShapeTop, kShapeRight, kShapeBottom, kShapeRadius);
}

double ScreenDistance(double x, double y) {
    return RoundedRectDistance(x, y, kScreenLeft, kScreenTop, kScreenRight, kScreenBottom, kScreenRadius);
}

// Rounded outer edge of the cabinet and the chamfer down into the screen.
QRgb Shaded(QRgb wood, double x, double y) {
    double gx, gy;
    const double outer = -ShapeDistance(x, y);
    if (outer < 1) return Scale(wood, 0.5);  // a dark contour keeps the edge crisp
    if (outer < 5) {
        Gradient(ShapeDistance, x, y, gx, gy);
        return Scale(wood, 1 + 0.7 * Lit(gx, gy) * (5 - outer) / 4);
    }
    const double rim = ScreenDistance(x, y);
    if (rim < 1.5) return Scale(wood, 0.3);  // the gap where the glass sits
    if (rim < 6) {
        Gradient(ScreenDistance, x, y, gx, gy);
        return Scale(wood, 1 - 0.75 * Lit(gx, gy) * (6 - rim) / 4.5);
    }
    return wood;
}

// Four thin racing stripes inlaid at the lower right.
QRgb Stripe(int x, int y) {
    static const std::array<QRgb, 4> colours = {qRgb(214, 38, 30), qRgb(238, 196, 36), qRgb(44, 184, 72),
                                                qRgb(36, 92, 214)};
    if (y < 476 || y > 541) return 0;
    const int d = x + y - 1010;
    if (d < 0 || d >= 32 || d % 8 >= 5) return 0;
    const QRgb c = colours[d / 8];
    return d % 8 == 4 ? Scale(c, 0.7) : c;
}

QRgb CabinetPixel(int px, int py) {
    const double x = px + 0.5, y = py + 0.5;
    if (OuterDistance(x, y) > 0) return kKeyGreen;
    if (ScreenDistance(x, y) <= 0) return qRgb(0, 0, 0);
    const Board board = BoardAt(x, y);
    if (const QRgb stripe = Stripe(px, py)) return Shaded(stripe, x, y);
    QRgb wood = Shaded(BoardWood(board, x, y), x, y);
    // A dark joint where two boards meet.
    if (BoardAt(x + 1, y) != board || BoardAt(x, y + 1) != board) wood = Scale(wood, 0.55);
    return wood;
}

}  // namespace

QImage MakeBackground() {
    QImage img = Canvas(kWidth, kHeight, kKeyGreen);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) img.setPixel(x, y, CabinetPixel(x, y));
    // 256 colours: the game keeps the picture in 8 bits a pixel. The key and
    // the screen's black stay exact.
    return Reduced(img, 256, {kKeyGreen, qRgb(0, 0, 0)});
}

}  // namespace ztx::assetgen
