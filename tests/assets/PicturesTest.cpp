// SPDX-License-Identifier: GPL-3.0-or-later
// The window's pictures line up with the window's shape and controls: no key
// green inside the shape, glints over the tagline's word, captions over the
// labels, the frame's edges around the board.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <vector>

#include "AssetFiles.h"

namespace ztx::assets_test {
namespace {

// Loads the committed pictures and compares single pixels, ink bounds or whole images with
// positions written into the tests. InRoundedRect serves TouchesWindowShape, which tells where the
// background may be key green; InkBounds finds lettering for the glint and header tests. The tests
// load their own pictures, so they can run in any order. Positions come in window, panel or
// picture coordinates, and a test has to convert them before it compares. These colours carry full
// alpha, so a pixel equals one of them only when it is opaque.
const QRgb kBlack = qRgb(0, 0, 0), kKeyGreen = qRgb(0, 255, 0), kWhite = qRgb(255, 255, 255);

// Clamping moves the point to the nearest spot of the inner rectangle spanned by the corner
// centres; the shape is whatever lies within r of it. With r = 50, (10, 10) clamps to (50, 50),
// about 56.6 away and outside, while (0, 200) clamps to (50, 200), exactly 50 away and inside.
// Both w and h must be at least 2r, or std::clamp gets its bounds reversed.
bool InRoundedRect(double x, double y, double w, double h, double r) {
    if (x < 0 || y < 0 || x > w || y > h) return false;
    const double cx = std::clamp(x, r, w - r), cy = std::clamp(y, r, h - r);
    return std::hypot(x - cx, y - cy) <= r;
}

// Whether any part of window pixel (x, y) touches the window's shape: the
// rounded rectangle (0, 0)-(584, 545) with 100 x 100 corner ellipses.
bool TouchesWindowShape(int x, int y) {
    // Tries the pixel's corners, edge midpoints and centre. The far edge counts too: pixel (-1,
    // 200) touches the shape because its right side lies on x = 0.
    for (double dy : {0.0, 0.5, 1.0})
        for (double dx : {0.0, 0.5, 1.0})
            if (InRoundedRect(x + dx, y + dy, 584, 545, 50)) return true;
    return false;
}

TEST(Background, KeyGreenOnlyOutsideTheWindowShape) {
    const QImage bg = Picture("background.png");
    // The picture is placed at (-5, -5); only its top-left 593 x 564 is used.
    int green = 0;
    for (int y = 0; y < 564; ++y)
        for (int x = 0; x < 593; ++x) {
            // Only an exact match counts as key green; a blended shade is passed over here.
            if (bg.pixel(x, y) != kKeyGreen) continue;
            ++green;
            // Subtracting 5 turns picture coordinates into window ones: picture column 5 is window
            // column 0.
            ASSERT_FALSE(TouchesWindowShape(x - 5, y - 5)) << "green at " << x << "," << y;
        }
    // Without this, a picture with no key green at all would pass the loop above.
    EXPECT_GT(green, 0);
    // The first four are the corners of the used area. (300, 560) is window row 555, below the
    // shape, and (600, 300) lies right of the 593 used columns but still in the file.
    for (auto [x, y] : {std::pair{0, 0}, {592, 0}, {0, 563}, {592, 563}, {300, 560}, {600, 300}})
        EXPECT_EQ(bg.pixel(x, y), kKeyGreen) << x << "," << y;
}

TEST(Background, BlackScreenInsideTheWood) {
    const QImage bg = Picture("background.png");
    struct Probe {
        int x, y;
        bool black;
    };
    // Probes sit in pairs on both sides of an edge, so a shift of one pixel fails: black spans
    // columns 18 to 574 and rows 22 to 463. The last two lie on the wood.
    const Probe probes[] = {{296, 240, true},  {18, 240, true},  {17, 240, false}, {574, 240, true},
                            {575, 240, false}, {296, 22, true},  {296, 21, false}, {296, 463, true},
                            {296, 464, false}, {10, 300, false}, {300, 520, false}};
    for (const Probe& p : probes) EXPECT_EQ(bg.pixel(p.x, p.y) == kBlack, p.black) << p.x << "," << p.y;
    // Wood, not paint: many different browns on the bottom rail.
    std::vector<QRgb> seen;
    for (int x = 40; x < 440; ++x) seen.push_back(bg.pixel(x, 530));
    // std::unique drops only neighbouring duplicates, so equal colours must be brought together
    // first; the distance to its result is then the number of distinct colours.
    std::sort(seen.begin(), seen.end());
    EXPECT_GT(std::unique(seen.begin(), seen.end()) - seen.begin(), 40);
}

// Glints lie at (284, 363) on the title panel, the title at (16, 4).
constexpr int kGlintLeft = 268, kGlintTop = 359;

TEST(Glints, UprightGlintIsTheTitlesOwnPixels) {
    const QImage title = Picture("title.png"), glint = Picture("glint4.png");
    for (int y = 0; y < glint.height(); ++y)
        for (int x = 0; x < glint.width(); ++x) {
            // The glint reaches below the title. With a title 382 rows high, glint rows 0 to 22
            // land on title rows 359 to 381, and the rows from 23 on must be black.
            const bool inTitle = kGlintTop + y < title.height();
            const QRgb expected = inTitle ? title.pixel(kGlintLeft + x, kGlintTop + y) : kBlack;
            ASSERT_EQ(glint.pixel(x, y), expected) << x << "," << y;
        }
}

TEST(Glints, OthersAreTheUprightOneMirroredFlippedAndTurned) {
    const QImage upright = Picture("glint4.png");
    // The arguments are horizontal, then vertical; both together make a half turn. Since glint4 is
    // tied to the title above, these comparisons tie the other three to it as well.
    EXPECT_EQ(Picture("glint1.png"), upright.mirrored(true, false));
    EXPECT_EQ(Picture("glint3.png"), upright.mirrored(false, true));
    EXPECT_EQ(Picture("glint2.png"), upright.mirrored(true, true));
}

// Unites one-pixel rectangles, starting from a null one, so an area without ink returns an empty
// rectangle. The area may reach past the picture, as pixels outside it are skipped.
QRect InkBounds(const QImage& img, QRect area) {
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.valid(x, y) && img.pixel(x, y) != kBlack) box |= QRect(x, y, 1, 1);
    return box;
}

TEST(Glints, WordIsCentredInTheTaglineRowsAndAlone) {
    const QImage glint = Picture("glint4.png");
    const QRect word = InkBounds(glint, glint.rect());
    ASSERT_FALSE(word.isEmpty());
    // Equal margins on both sides: in a glint 122 wide, a word starting at column 10 must end at
    // 111.
    EXPECT_EQ(word.left(), glint.width() - 1 - word.right()) << "mirroring keeps it in place";
    EXPECT_EQ(word.top() + kGlintTop, 368);
    EXPECT_EQ(word.bottom() + kGlintTop, 379);
    EXPECT_GE(word.left(), 8) << "neighbouring words stay outside the glint";
    const QImage title = Picture("title.png");
    const QRect tagline = InkBounds(title, QRect(0, 360, 510, 22));
    EXPECT_EQ(tagline.top(), 368);
    EXPECT_EQ(tagline.bottom(), 379);
    // The tagline must run past the glint on both sides; 268 + 121 = 389 is the glint's last
    // column.
    EXPECT_LT(tagline.left(), kGlintLeft);
    EXPECT_GT(tagline.right(), kGlintLeft + 121);
}

TEST(Header, CaptionsStandAboveTheirLabels) {
    // Drawn at (8, 4) on the play panel, stretched from 432 x 88 to 517 x 85.
    const QImage header = Picture("header.png");
    // Scale factors from picture to panel; a picture position times its factor, plus the drawing
    // offset of 8 or 4, is a panel position.
    const double sx = 517.0 / 432, sy = 85.0 / 88;
    const QRect captions = InkBounds(header, QRect(0, 0, 330, 88));
    ASSERT_FALSE(captions.isEmpty());
    // bottom() is the last inked row, so 1 is added to get its lower edge. The limit lets ink
    // reach picture row 23 at most.
    EXPECT_LE(4 + (captions.bottom() + 1) * sy, 28) << "captions end above the labels' tops";
    for (int labelX : {24, 108, 208, 288}) {
        // The caption is the ink nearest to the right of the label's left edge.
        const int hx = static_cast<int>((labelX - 8) / sx);
        const QRect ink = InkBounds(header, QRect(hx - 3, 0, 12, captions.bottom() + 1));
        ASSERT_FALSE(ink.isEmpty()) << labelX;
        EXPECT_NEAR(8 + ink.left() * sx, labelX, 3) << labelX;
    }
}

TEST(Frame, EdgesWhereTheBoardExpectsThem) {
    const QImage frame = Picture("frame.png");
    struct Probe {
        int x, y;
        bool lit;
    };
    // Neighbouring probes fix both sides of the frame's bars: the left bar spans columns 15 to 25
    // and the right one 508 to 519, the top bar rows 8 to 18 and the bottom one 311 to 322. The
    // last probe is in the open middle.
    const Probe probes[] = {{15, 8, true},     {14, 8, false},    {15, 7, false},    {519, 322, true},
                            {520, 322, false}, {519, 323, false}, {25, 100, true},   {26, 100, false},
                            {200, 18, true},   {200, 19, false},  {507, 100, false}, {508, 100, true},
                            {200, 310, false}, {200, 311, true},  {268, 166, false}};
    for (const Probe& p : probes) EXPECT_EQ(frame.pixel(p.x, p.y) != kBlack, p.lit) << p.x << "," << p.y;
    // Bevelled: the top-left slope is lighter than the bottom-right one.
    EXPECT_GT(qGreen(frame.pixel(16, 100)) + qRed(frame.pixel(16, 100)),
              qGreen(frame.pixel(518, 100)) + qRed(frame.pixel(518, 100)));
}

TEST(Glyphs, WhiteOnBlack) {
    const QImage close = Picture("close.png"), minimize = Picture("minimize.png");
    int closeInk = 0;
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 13; ++x) {
            const QRgb c = close.pixel(x, y), m = minimize.pixel(x, y);
            ASSERT_TRUE(c == kBlack || c == kWhite);
            closeInk += c == kWhite;
            // White is required in exactly the 6 x 2 bar and forbidden elsewhere; the other pixels
            // of this glyph may have any other colour.
            EXPECT_EQ(m == kWhite, (y == 7 || y == 8) && x >= 3 && x <= 8) << x << "," << y;
        }
    EXPECT_EQ(close, close.mirrored(true, false)) << "the cross is even";
    EXPECT_GT(closeInk, 30);
}

TEST(AboutBall, GreySphereFillsTheBoxsEllipse) {
    const QImage ball = Picture("aboutball.png");
    QPoint brightest;
    int best = -1;
    for (int y = 0; y < ball.height(); ++y)
        for (int x = 0; x < ball.width(); ++x) {
            const QRgb c = ball.pixel(x, y);
            ASSERT_TRUE(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c)) << "grey at " << x << "," << y;
            // Pixel centres scaled to a unit circle, from an ellipse centred on (174, 167) with
            // radii 154 and 151. In row 167, column 20 is just inside and column 19 just outside.
            const double ex = (x + 0.5 - 174) / 154, ey = (y + 0.5 - 167) / 151;
            if (ex * ex + ey * ey <= 1) {
                ASSERT_NE(c, kBlack) << "inside the box at " << x << "," << y;
            }
            // Red alone measures brightness because the pixel was found grey above. Of equally
            // bright pixels the first in row order stays.
            if (qRed(c) > best) best = qRed(c), brightest = QPoint(x, y);
        }
    EXPECT_EQ(ball.pixel(2, 2), kBlack);
    EXPECT_EQ(ball.pixel(340, 338), kBlack);
    EXPECT_GT(brightest.x(), 174) << "lit from the right";
    EXPECT_LT(brightest.y(), 167) << "lit from above";
    EXPECT_GT(best, 230);
}

}  // namespace
}  // namespace ztx::assets_test
