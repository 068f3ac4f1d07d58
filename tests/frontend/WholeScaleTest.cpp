// SPDX-License-Identifier: GPL-3.0-or-later
// The whole factor pixel art is drawn at: the display scaling rounded down,
// never below 1, and only as large as still fits the screen.
#include <gtest/gtest.h>

#include "frontend/Layout.h"
#include "frontend/Shapes.h"

namespace ztx::frontend {
namespace {

TEST(WholeScaleTest, RoundsTheRatioDownAsFarAsTheWindowFits) {
    const struct {
        double ratio;
        Size screen;
        int scale;
    } cases[] = {
        {1.0, {1920, 1080}, 1}, {1.25, {1920, 1080}, 1},       {1.5, {2880, 1620}, 1},
        {2.0, {3840, 2160}, 2}, {192 / 96.0, {3840, 2160}, 2}, {2.5, {3840, 2160}, 2},
        {3.0, {3840, 2160}, 3}, {3.0, {2560, 1600}, 2},  // 1656 rows would not fit
        {2.0, {1920, 1080}, 1},                          // nor 1104
        {0.75, {800, 600}, 1},  {2.0, {400, 300}, 1},    // never below 1
    };
    for (const auto& c : cases)
        EXPECT_EQ(WholeScale(c.ratio, kWindowSize, c.screen), c.scale) << c.ratio << " on " << c.screen.width;
}

}  // namespace
}  // namespace ztx::frontend
