// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the play panel: the header with its captions and the board frame.
#include "Assets.h"
#include "PixelFont.h"
#include "Raster.h"

#include <array>
#include <cmath>
#include <string>

#include "frontend/Layout.h"

namespace ztx::assetgen {
namespace {

const QRgb kBlack = qRgb(0, 0, 0);

// The header is drawn on the panel stretched from 432 x 88 to its place in
// the layout; each status label's caption stands above the label.
constexpr int kHeaderWidth = 432, kHeaderHeight = 88;
constexpr double kStretchX = static_cast<double>(frontend::kHeaderPicture.width) / kHeaderWidth;

int HeaderXAbove(int panelX) {
    return static_cast<int>(std::lround((panelX - frontend::kHeaderPicture.left) / kStretchX));
}

}  // namespace

QImage MakeHeader() {
    QImage img = Canvas(kHeaderWidth, kHeaderHeight, kBlack);
    struct Caption {
        const char* text;
        LabelId label;
    };
    const std::array<Caption, 4> captions = {{{"Score", LabelId::Score},
                                              {"Energy", LabelId::Energy},
                                              {"Timer", LabelId::Timer},
                                              {"Lives", LabelId::Lives}}};
    for (const Caption& c : captions)
        DrawText(img, CaptionFont(), c.text, HeaderXAbove(frontend::LabelRect(c.label).left), 4, 2,
                 qRgb(0, 140, 140));

    constexpr int kScale = 2, kRight = 426, kTop = 4, kPitch = 21;
    for (size_t i = 0; i < kNameLines.size(); ++i) {
        const int width = TextWidth(TitleFont(), kNameLines[i], kScale);
        DrawText(img, TitleFont(), kNameLines[i], kRight - width, kTop + static_cast<int>(i) * kPitch, kScale,
                 qRgb(128, 128, 0));
    }
    return img;
}

QImage MakeFrame() {
    // Outer edge (15, 8)-(520, 323), inner edge (26, 19)-(508, 311), right and
    // bottom excluded. A raised moulding lit from the upper left: each side's
    // outer slope and inner slope face opposite ways, mitred at the corners.
    constexpr int kLeft = 15, kTop = 8, kRight = 520, kBottom = 323;
    constexpr int kInLeft = 26, kInTop = 19, kInRight = 508, kInBottom = 311;
    constexpr int kSlope = 3;
    const QRgb lit = qRgb(170, 255, 170), face = qRgb(0, 235, 0), shade = qRgb(0, 140, 0);
    QImage img = Canvas(frontend::kFramePicture.width, frontend::kFramePicture.height, kBlack);
    for (int y = kTop; y < kBottom; ++y)
        for (int x = kLeft; x < kRight; ++x) {
            if (x >= kInLeft && x < kInRight && y >= kInTop && y < kInBottom) continue;
            struct Side {
                int depth, width;
                bool facesLight;
            };
            const std::array<Side, 4> sides = {{{y - kTop, kInTop - kTop, true},
                                                {x - kLeft, kInLeft - kLeft, true},
                                                {kBottom - 1 - y, kBottom - kInBottom, false},
                                                {kRight - 1 - x, kRight - kInRight, false}}};
            const Side* side = &sides[0];
            for (const Side& s : sides)
                if (s.depth < side->depth) side = &s;
            QRgb c = face;
            if (side->depth < kSlope) c = side->facesLight ? lit : shade;
            else if (side->depth >= side->width - kSlope) c = side->facesLight ? shade : lit;
            img.setPixel(x, y, c);
        }
    return img;
}

}  // namespace ztx::assetgen
