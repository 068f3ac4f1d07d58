// SPDX-License-Identifier: GPL-3.0-or-later
// What the simulator's text cannot show: what a tick draws, the order of
// timers and boxes around every message of play, and the title screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "board/CellCodes.h"
#include "board/Game.h"
#include "support/GameFixture.h"

namespace ztx {
namespace {

// The order is what the player sees: the ball's old square is wiped, the
// cell under it drawn again, and the ball drawn last, over that cell.
TEST(BallTick, WipesRestoresAndDrawsTheBallBeforeStepping) {
    testing::GameFixture s;
    s.game.Cells.Write(1, 0, ccEmpty);  // "0" is drawn as tile 0; empty is not drawn
    s.StartTestRun();
    s.game.OnBallTick();
    EXPECT_EQ(s.platform.log,
              (std::vector<std::string>{"fill board 0 0 16 16", "tile board 16 0 0", "tile board 0 0 38"}));
    for (int i = 0; i < 3; ++i) s.game.OnBallTick();
    EXPECT_EQ(s.platform.Lines("tile board 12 0 38").size(), 1u);
    EXPECT_EQ(s.game.BallCol, 1);
    EXPECT_EQ(s.game.BallX, 16);
    EXPECT_EQ(s.game.TargetX, 32);
}

// Every box of play opens with both play timers off; where play goes on they
// come back on after it, the ball's timer first.
TEST(PlayMessages, OpenWithBothTimersOffAndResumeAfter) {
    struct Case {
        const char* name;
        std::function<void(Game&)> arrange;
        std::function<void(Game&)> act;
        std::string message;
        bool resumes;
    };
    const Case cases[] = {
        {"trap", [](Game& g) { g.Cells.Write(1, 0, ccTrap); },
         [](Game& g) {
             for (int i = 0; i < 4; ++i) g.OnBallTick();
         },
         "message Your Ball was lost.", true},
        {"last ball in a trap",
         [](Game& g) {
             g.Cells.Write(1, 0, ccTrap);
             g.Lives = 1;
         },
         [](Game& g) {
             for (int i = 0; i < 4; ++i) g.OnBallTick();
         },
         "message You have lost all your balls!", false},
        {"out of time", [](Game& g) { g.TimeLeft = 1; }, [](Game& g) { g.OnClockTick(); },
         "message Out of time.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::GameFixture s;
        s.StartTestRun();
        c.arrange(s.game);
        c.act(s.game);
        const auto& log = s.platform.log;
        const auto box = std::find(log.begin(), log.end(), c.message);
        ASSERT_NE(box, log.end());
        const std::vector<std::string> before(log.begin(), box);
        const std::vector<std::string> after(box + 1, log.end());
        const std::vector<std::string> off = {"timer ball off 40", "timer clock off 160"};
        EXPECT_TRUE(std::search(before.begin(), before.end(), off.begin(), off.end()) != before.end());
        const std::vector<std::string> on = {"timer ball on 40", "timer clock on 160"};
        EXPECT_EQ(std::search(after.begin(), after.end(), on.begin(), on.end()) != after.end(), c.resumes);
    }
}

TEST(PlayMessages, ScreenCompleteStopsBothTimersBeforeItsBox) {
    testing::GameFixture s;
    s.game.Cells.Write(1, 0, ccEnergyPill);
    s.StartTestRun();
    for (int i = 0; i < 4; ++i) RunHandler(s.game, [&] { s.game.OnBallTick(); });
    const auto& log = s.platform.log;
    const auto box =
        std::find(log.begin(), log.end(), "message [Marvolo] All Energy Pills Collected\rScreen Complete");
    ASSERT_NE(box, log.end());
    EXPECT_NE(std::find(log.begin(), box, "timer clock off 160"), box);
    EXPECT_NE(std::find(log.begin(), box, "label lives 3/A"), box);
    // The next screen cannot be read: the ball stays stopped.
    EXPECT_FALSE(s.game.TimerEnabled(TimerId::Ball));
    EXPECT_EQ(s.platform.Lines("error Cannot open file").size(), 1u);
}

TEST(TitleScreen, RevealsThenGlintsInItsCycle) {
    testing::GameFixture s;
    for (int i = 0; i < 37; ++i) s.game.OnTitleRevealTick();
    EXPECT_TRUE(s.game.TimerEnabled(TimerId::TitleReveal));
    s.game.OnTitleRevealTick();
    EXPECT_EQ(s.platform.Lines("timer glint on 1000").size(), 1u);
    EXPECT_EQ(s.platform.Lines("title 380").size(), 1u);
    EXPECT_FALSE(s.game.TimerEnabled(TimerId::TitleReveal));

    // The sequence is what shows: each tick hides the last glint ("glint 0")
    // before it shows the next.
    s.platform.Clear();
    for (int i = 0; i < 6; ++i) s.game.OnGlintTick();
    EXPECT_EQ(s.platform.log,
              (std::vector<std::string>{"glint 0", "glint 1", "glint 0", "glint 3", "glint 0", "glint 2",
                                        "glint 0", "glint 4", "glint 0", "glint 0", "glint 1"}));
}

TEST(TitleScreen, ComesBackWholeAfterTheLastBall) {
    testing::GameFixture s;
    s.StartTestRun();
    s.game.Lives = 1;
    s.game.TimeLeft = 1;
    s.game.OnClockTick();
    // The box is read over the board; the title comes back once it is closed.
    const std::vector<std::string> tail(s.platform.log.end() - 4, s.platform.log.end());
    EXPECT_EQ(tail.front(), "message You have lost all your balls!");
    EXPECT_THAT(std::vector<std::string>(tail.begin() + 1, tail.end()),
                ::testing::UnorderedElementsAre("timer glint on 1000", "panel title", "title 380"));
    EXPECT_EQ(s.game.TitleHeight, 380);
}

}  // namespace
}  // namespace ztx
