// The title picture: the name in big cyan letters, a ball bounced between
// mirrors on stands, and the tagline whose word "REFLECT" the glints flip about.
#include "Assets.h"
#include "PixelFont.h"
#include "Raster.h"
#include "TitleLayout.h"

#include <array>
#include <cmath>
#include <string>

namespace ztx::assetgen {
namespace {

const QRgb kBlack = qRgb(0, 0, 0);

// ---- the name -------------------------------------------------------------

constexpr int kNameScale = 5;
constexpr int kNameTop = 8;
constexpr int kNamePitch = 46;

void DrawNameLine(QImage &img, const std::string &line, int top) {
    const InkMap ink = RenderText(TitleFont(), line, kNameScale);
    const int left = (img.width() - ink.width) / 2;
    const QRgb shadow = qRgb(0, 46, 92);
    for (int y = 0; y < ink.height + 3; ++y)
        for (int x = 0; x < ink.width + 3; ++x)
            if (!ink.At(x, y) && ink.At(x - 3, y - 3)) img.setPixel(left + x, top + y, shadow);
    for (int y = 0; y < ink.height; ++y) {
        // Brighter at the top of the letters, deeper cyan at their feet.
        const QRgb body = Mix(qRgb(90, 255, 255), qRgb(0, 176, 200), double(y) / ink.height);
        for (int x = 0; x < ink.width; ++x) {
            if (!ink.At(x, y)) continue;
            QRgb c = body;
            if (!ink.At(x, y - 1) || !ink.At(x - 1, y)) c = qRgb(210, 255, 255);
            else if (!ink.At(x, y + 1) || !ink.At(x + 1, y)) c = qRgb(0, 120, 150);
            // A faint seam between the letters' big pixels.
            else if (x % kNameScale == kNameScale - 1 || y % kNameScale == kNameScale - 1)
                c = Scale(c, 0.86);
            img.setPixel(left + x, top + y, c);
        }
    }
}

// ---- the scene --------------------------------------------------------------

struct Point {
    double x, y;
};

constexpr int kFloor = 352;
// Where the ball struck each mirror, and where it is now.
constexpr std::array<Point, 5> kPath = {{{-4, 236}, {128, 318}, {252, 248}, {378, 318}, {470, 262}}};

void Plot(QImage &img, int x, int y, QRgb c) {
    if (img.valid(x, y)) img.setPixel(x, y, c);
}

void FillRect(QImage &img, int left, int top, int width, int height, QRgb c) {
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) Plot(img, x, y, c);
}

// A mirror plate where the ball struck, on a pole down to a foot on the floor.
void DrawMirror(QImage &img, Point at, Point out) {
    const int cx = static_cast<int>(at.x), cy = static_cast<int>(at.y);
    const bool below = out.y < at.y;  // the plate faces up when the ball leaves upward
    const int plateY = below ? cy + 4 : cy - 4;
    // Pole and foot.
    const int poleTop = below ? plateY + 2 : plateY;
    for (int y = poleTop; y < kFloor; ++y) {
        Plot(img, cx - 1, y, qRgb(120, 120, 136));
        Plot(img, cx, y, qRgb(188, 188, 204));
        Plot(img, cx + 1, y, qRgb(82, 82, 96));
    }
    FillRect(img, cx - 8, kFloor, 17, 2, qRgb(150, 150, 166));
    FillRect(img, cx - 9, kFloor + 2, 19, 2, qRgb(88, 88, 104));
    // Plate, level: the bounces are close to symmetric.
    for (int i = -12; i <= 12; ++i) {
        const int x = cx + i;
        const int y = plateY;
        const int face = below ? y - 1 : y + 1;
        const int back = below ? y + 1 : y - 1;
        Plot(img, x, face, std::abs(i) == 12 ? qRgb(170, 190, 210) : qRgb(236, 246, 255));
        Plot(img, x, y, qRgb(150, 176, 204));
        Plot(img, x, back, qRgb(70, 70, 90));
    }
}

double PathLength() {
    double total = 0;
    for (size_t i = 1; i < kPath.size(); ++i)
        total += std::hypot(kPath[i].x - kPath[i - 1].x, kPath[i].y - kPath[i - 1].y);
    return total;
}

// The point at distance s along the path and the direction there.
Point PathAt(double s, Point &dir) {
    for (size_t i = 1; i < kPath.size(); ++i) {
        const double len = std::hypot(kPath[i].x - kPath[i - 1].x, kPath[i].y - kPath[i - 1].y);
        dir = {(kPath[i].x - kPath[i - 1].x) / len, (kPath[i].y - kPath[i - 1].y) / len};
        if (s <= len || i + 1 == kPath.size())
            return {kPath[i - 1].x + dir.x * s, kPath[i - 1].y + dir.y * s};
        s -= len;
    }
    return kPath.back();
}

// Red sparks strewn along the ball's way, thick and hot near the ball.
void DrawSpray(QImage &img) {
    Rng rng(1989);
    const double total = PathLength();
    for (int i = 0; i < 2600; ++i) {
        const double heat = std::sqrt(rng.Next01());  // 1 at the ball
        Point dir;
        const Point p = PathAt(heat * total - 10, dir);
        const double spread = 1.5 + (1 - heat) * 9;
        const double off = (rng.Next01() + rng.Next01() + rng.Next01() - 1.5) * spread;
        const int x = static_cast<int>(std::lround(p.x - dir.y * off));
        const int y = static_cast<int>(std::lround(p.y + dir.x * off));
        const QRgb hot = qRgb(255, 150, 90), cold = qRgb(110, 0, 8);
        const QRgb c = Mix(cold, Mix(qRgb(228, 24, 24), hot, std::max(0.0, heat - 0.85) * 6), heat);
        Plot(img, x, y, c);
        if (rng.Next01() < heat * 0.5) Plot(img, x + 1, y, c);
    }
}

void DrawBall(QImage &img, Point at) {
    const double r = 9.5;
    for (int y = -10; y <= 10; ++y)
        for (int x = -10; x <= 10; ++x) {
            const double d = std::hypot(x, y);
            if (d > r) continue;
            // Lit from the upper left, a little shine at the top.
            const double nz = std::sqrt(std::max(0.0, 1 - d * d / (r * r)));
            const double light = 0.55 + 0.45 * ((-x - y) / r * 0.5 + nz * 0.7);
            QRgb c = Scale(qRgb(255, 255, 255), std::min(1.0, light));
            if (std::hypot(x + 3.5, y + 3.5) < 2.2) c = qRgb(255, 255, 255);
            Plot(img, static_cast<int>(at.x) + x, static_cast<int>(at.y) + y, c);
        }
}

void DrawScene(QImage &img) {
    DrawSpray(img);
    for (size_t i = 1; i + 1 < kPath.size(); ++i) DrawMirror(img, kPath[i], kPath[i + 1]);
    DrawBall(img, kPath.back());
}

// ---- the tagline -------------------------------------------------------------

void DrawTagline(QImage &img) {
    const int left = kGlintWordLeft - TextWidth(TaglineFont(), std::string(kTaglineBefore) + " ",
                                                kTaglineScale);
    const std::string line = std::string(kTaglineBefore) + " " + kGlintWord + " " + kTaglineAfter;
    DrawText(img, TaglineFont(), line, left, kTaglineTop, kTaglineScale, qRgb(40, 220, 60));
}

}  // namespace

QImage MakeTitle() {
    QImage img = Canvas(510, 382, kBlack);
    const std::array<const char *, 4> lines = {"AZ", "EN", "TR", "IX"};
    for (size_t i = 0; i < lines.size(); ++i)
        DrawNameLine(img, lines[i], kNameTop + static_cast<int>(i) * kNamePitch);
    DrawScene(img);
    DrawTagline(img);
    return img;
}

QImage MakeGlint(const QImage &title, int n) {
    QImage upright = Canvas(kGlintWidth, kGlintHeight, kBlack);
    for (int y = 0; y < kGlintHeight; ++y)
        for (int x = 0; x < kGlintWidth; ++x)
            if (title.valid(kGlintLeft + x, kGlintTop + y))
                upright.setPixel(x, y, title.pixel(kGlintLeft + x, kGlintTop + y));
    switch (n) {
    case 1: return Mirrored(upright, true, false);
    case 2: return Mirrored(upright, true, true);
    case 3: return Mirrored(upright, false, true);
    default: return upright;
    }
}

}  // namespace ztx::assetgen
