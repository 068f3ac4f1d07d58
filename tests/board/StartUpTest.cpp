// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the state record gets its start values and the timers' first
// states reach the platform; the difficulty sets the pace.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/Game.h"
#include "support/RecordingPlatform.h"

namespace ztx {
namespace {

TEST(StartUp, StartValues) {
    testing::RecordingPlatform platform;
    platform.currentDirectory = "/somewhere/else";
    Game game(platform);
    game.StartUp();

    EXPECT_EQ(game.SelectedItem, -1);
    EXPECT_FALSE(game.DesignMode);
    EXPECT_FALSE(game.Painting);
    EXPECT_FALSE(game.RightButton);
    EXPECT_EQ(game.Lives, 0);
    EXPECT_EQ(game.Direction, 0);
    EXPECT_EQ(game.ScreenLetter, 0);
    EXPECT_EQ(game.Screens.shipped, "/somewhere/else/Levels");
    EXPECT_EQ(game.Screens.own, "/somewhere/else/Levels");
    EXPECT_EQ(game.ScreenPath('A'), "/somewhere/else/Levels/A.ztx");

    // Nothing runs between these calls, so what reaches the platform counts,
    // not its order.
    EXPECT_THAT(platform.Lines("timer"),
                ::testing::UnorderedElementsAre("timer ball off 40", "timer clock off 160",
                                                "timer titlereveal on 100", "timer glint off 1000"));
    EXPECT_EQ(platform.Lines("tile palette").size(), 55u);  // the designer's face
    EXPECT_EQ(platform.Lines("seed").size(), 1u);
}

TEST(Difficulty, IntervalAndTime) {
    struct Case {
        Difficulty level;
        int interval;
        float time;
    } cases[] = {{Difficulty::Easy, 40, 1500.0f},
                 {Difficulty::Moderate, 30, 1500.0f},
                 {Difficulty::Hard, 20, 1200.0f}};
    testing::RecordingPlatform platform;
    Game game(platform);
    for (const auto& c : cases) {
        game.ChosenDifficulty = c.level;
        EXPECT_EQ(game.StartInterval(), c.interval);
        EXPECT_EQ(game.StartTime(), c.time);
    }
}

}  // namespace
}  // namespace ztx
