// SPDX-License-Identifier: GPL-3.0-or-later
// The test's clock interval replaces the clock timer's alone, and only
// while one is set.
#include <gtest/gtest.h>

#include "frontend/TestClock.h"

namespace ztx::frontend {
namespace {

TEST(TestClockTest, OnlyTheClockTakesTheTestsInterval) {
    SetClockInterval(0);
    EXPECT_EQ(PacedInterval(TimerId::Clock, 160), 160) << "unset, the game's own";
    SetClockInterval(10);
    EXPECT_EQ(PacedInterval(TimerId::Clock, 160), 10);
    EXPECT_EQ(PacedInterval(TimerId::Ball, 40), 40);
    EXPECT_EQ(PacedInterval(TimerId::TitleReveal, 100), 100);
    EXPECT_EQ(PacedInterval(TimerId::Glint, 1000), 1000);
    SetClockInterval(-5);
    EXPECT_EQ(PacedInterval(TimerId::Clock, 160), 160) << "no interval below 1 ms";
    SetClockInterval(0);
}

}  // namespace
}  // namespace ztx::frontend
