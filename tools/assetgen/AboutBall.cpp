// The About box's picture: a grey sphere lit from the upper right, on black.
#include "Assets.h"
#include "Raster.h"

#include <algorithm>
#include <cmath>

namespace ztx::assetgen {

QImage MakeAboutBall() {
    // The box is an ellipse inscribed in (20, 16)-(328, 318); the sphere covers it.
    constexpr double kCx = 174.5, kCy = 167.0, kRadius = 155.0;
    const double lx = 0.56, ly = -0.50, lz = 0.66;  // towards the light
    const double hl = std::hypot(lx, ly, lz + 1);
    const double hx = lx / hl, hy = ly / hl, hz = (lz + 1) / hl;  // half way to the eye
    QImage img = Canvas(344, 342, qRgb(0, 0, 0));
    for (int py = 0; py < img.height(); ++py)
        for (int px = 0; px < img.width(); ++px) {
            const double nx = (px + 0.5 - kCx) / kRadius, ny = (py + 0.5 - kCy) / kRadius;
            const double d2 = nx * nx + ny * ny;
            const double cover = std::clamp((1 - std::sqrt(d2)) * kRadius + 0.5, 0.0, 1.0);
            if (cover <= 0) continue;
            const double nz = std::sqrt(std::max(0.0, 1 - d2));
            const double diffuse = std::max(0.0, nx * lx + ny * ly + nz * lz);
            const double shine = std::pow(std::max(0.0, nx * hx + ny * hy + nz * hz), 90);
            // A faint bounce of light on the lower left keeps the edge readable.
            const double bounce = std::max(0.0, -nx * 0.5 + ny * 0.6) * (1 - nz) * 0.35;
            const double grey = 22 + 132 * diffuse + 40 * bounce + 190 * shine;
            const int v = std::clamp(static_cast<int>(std::lround(grey * cover)), 0, 255);
            img.setPixel(px, py, qRgb(v, v, v));
        }
    return img;
}

}  // namespace ztx::assetgen
