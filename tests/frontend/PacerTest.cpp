// SPDX-License-Identifier: GPL-3.0-or-later
// One timer's pace: ticks at least the interval apart, a late tick not made
// up, a fresh measure on switching on and on the last release of a hold, and
// a new interval counted from the last tick.
#include <gtest/gtest.h>

#include "frontend/Pacer.h"

namespace ztx::frontend {
namespace {

TEST(PacerTest, DueOneIntervalAfterTheMeasureStarts) {
    Pacer pacer;
    EXPECT_EQ(pacer.DueAt(), std::nullopt);
    pacer.Switch(true, 40, 1000);
    EXPECT_EQ(pacer.DueAt(), 1040);
    pacer.Ticked(1055);  // late: the next counts from now, nothing made up
    EXPECT_EQ(pacer.DueAt(), 1095);
    pacer.Switch(true, 20, 1060);  // already on: from the last tick
    EXPECT_EQ(pacer.DueAt(), 1075);
    pacer.Switch(true, 0, 1060);
    EXPECT_EQ(pacer.DueAt(), 1056) << "a zero interval would spin";
}

TEST(PacerTest, HoldsAreCountedAndTheLastReleaseMeasuresAfresh) {
    Pacer pacer;
    pacer.Switch(true, 40, 0);
    pacer.Hold();
    pacer.Hold();
    EXPECT_EQ(pacer.DueAt(), std::nullopt);
    pacer.Release(500);
    EXPECT_EQ(pacer.DueAt(), std::nullopt);
    pacer.Release(700);
    EXPECT_EQ(pacer.DueAt(), 740);
    pacer.Release(800);  // an extra release changes nothing
    EXPECT_EQ(pacer.DueAt(), 740);
    pacer.Switch(false, 40, 900);
    pacer.Switch(true, 40, 1000);
    EXPECT_EQ(pacer.DueAt(), 1040);
}

}  // namespace
}  // namespace ztx::frontend
