// SPDX-License-Identifier: GPL-3.0-or-later
// The title picture: the name in big cyan letters, a ball bounced between
// mirrors on stands, and the tagline whose word "REFLECT" the glints flip about.
#include "Assets.h"
#include "PixelFont.h"
#include "Raster.h"
#include "TitleLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace ztx::assetgen {
namespace {

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kTaglineGreen = qRgb(40, 220, 60);

// ---- the name -------------------------------------------------------------

constexpr int kNameScale = 6;
constexpr int kNameTop = 10;
constexpr int kNamePitch = 56;

void DrawNameLine(QImage& img, const std::string& line, int top) {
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
            else if (x % kNameScale == kNameScale - 1 || y % kNameScale == kNameScale - 1) c = Scale(c, 0.86);
            img.setPixel(left + x, top + y, c);
        }
    }
}

// ---- the scene --------------------------------------------------------------

struct Point {
    double x, y;
};

constexpr int kFloor = 352;
// The ball's way: falling onto a mirror, across to the next, and up again,
// turning as a deflector turns it on the board.
constexpr std::array<Point, 4> kPath = {{{72, 40}, {72, 302}, {438, 302}, {438, 206}}};

// The two mirrors at the path's corners. slope is +1 for a plate falling to
// the right, -1 for one rising; (fx, fy) points towards its silvered side.
struct Mirror {
    Point at;
    int slope, fx, fy;
};
constexpr std::array<Mirror, 2> kMirrors = {{{kPath[1], 1, 1, -1}, {kPath[2], -1, -1, -1}}};

void Plot(QImage& img, int x, int y, QRgb c) {
    if (img.valid(x, y)) img.setPixel(x, y, c);
}

void FillRect(QImage& img, int left, int top, int width, int height, QRgb c) {
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) Plot(img, x, y, c);
}

// A stand: a round steel pole from under the mirror to a foot on the floor.
void DrawStand(QImage& img, int cx, int top) {
    for (int y = top; y < kFloor; ++y) {
        Plot(img, cx - 1, y, qRgb(104, 108, 126));
        Plot(img, cx, y, qRgb(196, 200, 216));
        Plot(img, cx + 1, y, qRgb(72, 74, 90));
    }
    FillRect(img, cx - 3, top, 7, 3, qRgb(120, 124, 142));  // the clamp
    FillRect(img, cx - 3, top, 7, 1, qRgb(170, 174, 192));
    for (int row = 0; row < 4; ++row) {
        const int half = 6 + row * 2;
        const QRgb c = row == 0 ? qRgb(176, 180, 198) : Mix(qRgb(130, 134, 152), qRgb(66, 68, 84), row / 3.0);
        FillRect(img, cx - half, kFloor + row, 2 * half + 1, 1, c);
    }
}

// A mirror plate at 45 degrees centred where the ball strikes it, silvered
// on the side the ball comes from.
void DrawMirror(QImage& img, const Mirror& m) {
    const int cx = static_cast<int>(m.at.x), cy = static_cast<int>(m.at.y);
    const int slope = m.slope, fx = m.fx, fy = m.fy;
    DrawStand(img, cx, cy + 5);
    for (int dy = -11; dy <= 11; ++dy)
        for (int dx = -11; dx <= 11; ++dx) {
            const int along = dx + slope * dy;             // distance along the plate, doubled
            const int across = (dx - slope * dy) * slope;  // towards the upper right when falling
            if (std::abs(along) > 19 || std::abs(across) > 2) continue;
            const int side = (dx * fx + dy * fy) > 0 ? 1 : (dx * fx + dy * fy) < 0 ? -1 : 0;
            QRgb c = qRgb(150, 178, 206);  // the glass edge
            if (side > 0) c = std::abs(along) % 7 == 3 ? qRgb(255, 255, 255) : qRgb(220, 236, 252);
            if (side < 0) c = std::abs(across) == 2 ? qRgb(40, 40, 56) : qRgb(84, 84, 104);
            Plot(img, cx + dx, cy + dy, c);
        }
}

double PathLength() {
    double total = 0;
    for (size_t i = 1; i < kPath.size(); ++i)
        total += std::hypot(kPath[i].x - kPath[i - 1].x, kPath[i].y - kPath[i - 1].y);
    return total;
}

// The point at distance s along the path and the direction there.
Point PathAt(double s, Point& dir) {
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
void DrawSpray(QImage& img) {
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
        const QRgb hot = qRgb(255, 96, 64), cold = qRgb(110, 0, 8);
        const QRgb c = Mix(cold, Mix(qRgb(228, 24, 24), hot, std::max(0.0, heat - 0.85) * 6), heat);
        Plot(img, x, y, c);
        if (rng.Next01() < heat * 0.5) Plot(img, x + 1, y, c);
    }
    // A splash of sparks thrown back where the ball struck each mirror.
    for (const Mirror& m : kMirrors)
        for (int i = 0; i < 90; ++i) {
            const double angle = rng.Between(0, 2 * M_PI), reach = 3 + 9 * rng.Next01() * rng.Next01();
            const double dx = std::cos(angle) * reach, dy = std::sin(angle) * reach;
            if (dx * m.fx + dy * m.fy < 2) continue;  // sparks fly off the silvered side only
            Plot(img, static_cast<int>(std::lround(m.at.x + dx)), static_cast<int>(std::lround(m.at.y + dy)),
                 Mix(qRgb(255, 170, 120), qRgb(200, 20, 20), reach / 12));
        }
}

void DrawBall(QImage& img, Point at) {
    const double r = 9.5;
    for (int y = -10; y <= 10; ++y)
        for (int x = -10; x <= 10; ++x) {
            const double nx = x / r, ny = y / r, d2 = nx * nx + ny * ny;
            if (d2 > 1) continue;
            // Lit from the upper left, with a hot red glow from the spray below.
            const double nz = std::sqrt(1 - d2);
            const double diffuse = std::max(0.0, (-nx - ny) * 0.45 + nz * 0.77);
            const double shine = std::pow(std::max(0.0, (-nx - ny) * 0.38 + nz * 0.84), 24);
            QRgb c = Scale(qRgb(236, 236, 244), 0.32 + 0.68 * diffuse);
            c = Mix(c, qRgb(255, 255, 255), shine);
            const double glow = std::max(0.0, ny) * (1 - nz) * 0.6;
            c = Mix(c, qRgb(230, 60, 40), glow);
            Plot(img, static_cast<int>(at.x) + x, static_cast<int>(at.y) + y, c);
        }
}

// A dim floor under the stands, fading out at both ends.
void DrawFloor(QImage& img) {
    for (int x = 24; x < 486; ++x) {
        const double fade = std::min({1.0, (x - 24) / 60.0, (486 - x) / 60.0});
        Plot(img, x, kFloor + 4, Scale(qRgb(54, 58, 84), fade));
        if ((x + kFloor) % 2 == 0) Plot(img, x, kFloor + 5, Scale(qRgb(30, 32, 48), fade));
    }
}

void DrawScene(QImage& img) {
    DrawFloor(img);
    DrawSpray(img);
    for (const Mirror& m : kMirrors) DrawMirror(img, m);
    DrawBall(img, kPath.back());
}

// ---- the tagline -------------------------------------------------------------

void DrawTagline(QImage& img) {
    const int left =
        kGlintWordLeft - TextWidth(TaglineFont(), std::string(kTaglineBefore) + " ", kTaglineScale);
    const std::string line = std::string(kTaglineBefore) + " " + kGlintWord + " " + kTaglineAfter;
    DrawText(img, TaglineFont(), line, left, kTaglineTop, kTaglineScale, kTaglineGreen);
}

}  // namespace

QImage MakeTitle() {
    QImage img = Canvas(510, 382, kBlack);
    for (size_t i = 0; i < kNameLines.size(); ++i)
        DrawNameLine(img, kNameLines[i], kNameTop + static_cast<int>(i) * kNamePitch);
    DrawScene(img);
    DrawTagline(img);
    // 256 colours: the game keeps the picture in 8 bits a pixel. The black and
    // the tagline's green, which the glints copy, stay exact.
    return Reduced(img, 256, {kBlack, kTaglineGreen});
}

QImage MakeGlint(const QImage& title, int n) {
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
