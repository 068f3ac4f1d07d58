// SPDX-License-Identifier: GPL-3.0-or-later
// The four timers as one set, paced by the rule every front end and the
// simulator wake by: the tick due first runs first, ties and late ticks in
// TimerId order (the ball first), holds skip a timer while the others run
// on, and what a tick switches changes what runs after it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frontend/Pacers.h"

namespace ztx::frontend {
namespace {

constexpr TimerId kBall = TimerId::Ball;
constexpr TimerId kClock = TimerId::Clock;
constexpr TimerId kGlint = TimerId::Glint;

const char* Name(TimerId timer) {
    constexpr const char* kNames[] = {"ball", "clock", "reveal", "glint"};
    return kNames[static_cast<int>(timer)];
}

// A clock the case moves by hand, and a log of what ran and when.
struct Bench {
    Millis now = 0;
    Pacers pacers{[this] { return now; }};
    std::string log;
    // Run before each tick's entry is written, as the game's handler.
    std::function<void(TimerId)> duringTick;

    void RunAt(Millis at) {
        now = at;
        pacers.RunDue([this](TimerId timer) {
            log += std::string(Name(timer)) + "@" + std::to_string(now) + " ";
            if (duringTick) duringTick(timer);
        });
    }
    std::string Next() const {
        const std::optional<DueTick> next = pacers.NextDue();
        return next ? std::string(Name(next->timer)) + "@" + std::to_string(next->at) : "none";
    }
};

struct Case {
    const char* name;
    std::function<void(Bench&)> steps;
    const char* ran;   // the ticks run, in order
    const char* next;  // the tick due first afterwards
};

const Case kCases[] = {
    {"nothing runs before it is switched on", [](Bench& b) { b.RunAt(100); }, "", "none"},
    {"ties run in TimerId order, the ball first",
     [](Bench& b) {
         b.pacers.Switch(kGlint, true, 40);
         b.pacers.Switch(kClock, true, 40);
         b.pacers.Switch(kBall, true, 40);
         b.RunAt(39);
         b.RunAt(40);
     },
     "ball@40 clock@40 glint@40 ", "ball@80"},
    {"the one due first runs first; late ones count as due now, the ball first",
     [](Bench& b) {
         b.pacers.Switch(kClock, true, 30);
         b.pacers.Switch(kBall, true, 40);
         b.RunAt(35);
         b.RunAt(100);
     },
     "clock@35 ball@100 clock@100 ", "clock@130"},
    {"a late tick is not made up",
     [](Bench& b) {
         b.pacers.Switch(kBall, true, 10);
         b.RunAt(95);
         b.RunAt(104);
         b.RunAt(105);
     },
     "ball@95 ball@105 ", "ball@115"},
    {"a held ball stands still while the clock runs on; its release measures afresh",
     [](Bench& b) {
         b.pacers.Switch(kBall, true, 40);
         b.pacers.Switch(kClock, true, 40);
         b.pacers.Hold(kBall);
         b.pacers.Hold(kBall);
         b.RunAt(40);
         b.pacers.Release(kBall);
         b.RunAt(80);
         b.pacers.Release(kBall);
     },
     "clock@40 clock@80 ", "ball@120"},
    {"switches while held keep their setting for the release",
     [](Bench& b) {
         b.pacers.Switch(kBall, true, 40);
         b.pacers.Hold(kBall);
         b.pacers.Switch(kBall, false, 40);
         b.pacers.Switch(kBall, true, 25);
         b.now = 50;
         b.pacers.Release(kBall);
     },
     "", "ball@75"},
    {"everything held waits; the release measures each afresh",
     [](Bench& b) {
         b.pacers.Switch(kBall, true, 40);
         b.pacers.Switch(kClock, true, 160);
         b.pacers.HoldAll();
         b.RunAt(500);
         b.pacers.ReleaseAll();
     },
     "", "ball@540"},
    {"a new interval counts from the last tick, and is due now when that has passed",
     [](Bench& b) {
         b.pacers.Switch(kBall, true, 40);
         b.RunAt(40);
         b.now = 50;
         b.pacers.Switch(kBall, true, 20);
         const std::string longer = b.Next();
         b.pacers.Switch(kBall, true, 5);
         b.log = longer + " ";
     },
     "ball@60 ", "ball@50"},
    {"switching off and on again starts a fresh measure",
     [](Bench& b) {
         b.pacers.Switch(kClock, true, 100);
         b.now = 70;
         b.pacers.Switch(kClock, false, 100);
         b.pacers.Switch(kClock, true, 100);
     },
     "", "clock@170"},
    {"a tick that switches off a timer due with it keeps that one from running",
     [](Bench& b) {
         b.pacers.Switch(kBall, true, 40);
         b.pacers.Switch(kClock, true, 40);
         b.duringTick = [&b](TimerId timer) {
             if (timer == kBall) b.pacers.Switch(kClock, false, 40);
         };
         b.RunAt(40);
     },
     "ball@40 ", "ball@80"},
    {"a tick that takes longer than the interval does not run again in the same wake",
     [](Bench& b) {
         b.pacers.Switch(kBall, true, 10);
         b.pacers.Switch(kClock, true, 10);
         b.duringTick = [&b](TimerId) { b.now += 50; };
         b.RunAt(10);
     },
     "ball@10 clock@60 ", "ball@110"},
};

TEST(PacersTest, RunsWhatIsDueAndTellsWhenTheNextIs) {
    for (const Case& c : kCases) {
        Bench bench;
        c.steps(bench);
        EXPECT_EQ(bench.log, c.ran) << c.name;
        EXPECT_EQ(bench.Next(), c.next) << c.name;
    }
}

// A front end re-arms its wake from the change; a tick's own change comes
// before the tick runs, so a box the tick opens finds the wake set.
TEST(PacersTest, EveryChangeIsToldAndATicksChangeBeforeItRuns) {
    Bench bench;
    std::string told;
    bench.pacers.OnChange([&](TimerId timer) { told += std::string(Name(timer)) + " "; });
    bench.duringTick = [&](TimerId) { told += "tick "; };
    bench.pacers.Switch(kBall, true, 10);
    bench.pacers.Hold(kClock);
    bench.pacers.Release(kClock);
    bench.RunAt(10);
    EXPECT_EQ(told, "ball clock clock ball tick ");

    told.clear();
    EXPECT_FALSE(bench.pacers.RunIfDue(kBall, bench.duringTick)) << "not due until 20";
    bench.now = 20;
    EXPECT_TRUE(bench.pacers.RunIfDue(kBall, bench.duringTick));
    EXPECT_EQ(told, "ball tick ");
}

}  // namespace
}  // namespace ztx::frontend
