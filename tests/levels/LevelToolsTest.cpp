// SPDX-License-Identifier: GPL-3.0-or-later
// The level tools on small screens: what `ztx check` warns about, and the
// automatic player keeping to a person's pace and leaving plans that replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "LevelMap.h"
#include "ScreenWarnings.h"
#include "SimScript.h"
#include "Simulator.h"
#include "board/PlayerTexts.h"
#include "board/TempFolder.h"
#include "solve/AskedPace.h"
#include "solve/Planner.h"
#include "solve/Playthrough.h"
#include "solve/Solver.h"

namespace ztx {
namespace {

using testing::TempFolder;

// A field of 30 x 18 with the given rows on top and empty rows below.
std::vector<std::string> Field(std::vector<std::string> rows) {
    for (std::string& row : rows) row.resize(kFieldColumns, '.');
    rows.resize(kFieldRows, std::string(kFieldColumns, '.'));
    return rows;
}

// Saves the map as screen A of a folder's Levels.
void SaveAsScreenA(const TempFolder& home, const std::vector<std::string>& rows) {
    sim::Simulator sim(home.path(), nullptr);
    DrawMap(sim.game(), rows);
    std::filesystem::create_directory(home / "Levels");
    sim.game().SaveScreen(home / "Levels/A.ztx");
}

bool Mentions(const std::vector<std::string>& warnings, const std::string& text) {
    return std::any_of(warnings.begin(), warnings.end(),
                       [&](const std::string& w) { return w.find(text) != std::string::npos; });
}

TEST(ScreenWarningsTest, NamesWhatCanNeverWork) {
    sim::Simulator sim(".", nullptr);
    DrawMap(sim.game(), Field({
                            ".....T....b",
                            "...........",
                            "######.....",
                            "#o..#......",
                            "#####......",
                        }));
    Grid& grid = sim.game().Cells;
    grid.Write(30, 4, ccEnergyPill);  // in the margin
    grid.Write(12, 0, ccWall);        // a lone wall that should be piece 15
    grid.Write(14, 0, 55);            // no tile
    const auto warnings = ScreenWarnings(sim.game());
    for (const char* expected : {"pill at (30, 4) lies outside the field", "a single teleport at (5, 0)",
                                 "wall piece 16 at (12, 0) does not fit its neighbours (they want 15)",
                                 "code 55 at (14, 0) has no tile", "code 24 at (10, 0) has no behaviour",
                                 "pill at (1, 3) cannot be reached"})
        EXPECT_TRUE(Mentions(warnings, expected)) << expected;
    EXPECT_EQ(warnings.size(), 6u);
}

TEST(ScreenWarningsTest, ScreenWithoutPillsOrWithGoodPiecesOnly) {
    sim::Simulator sim(".", nullptr);
    DrawMap(sim.game(), Field({"...##", "...##", "T..T."}));
    EXPECT_EQ(ScreenWarnings(sim.game()),
              std::vector<std::string>{"no energy pills: the screen can never be finished"});
}

// Replays a solver's script in the simulator and checks every press against
// the ball as it stands then: never on its line fewer than 3 cells ahead,
// and at least 3 cells of travel (160 ms each at Easy) between presses.
void ExpectPersonsPace(const TempFolder& home, const std::string& script, std::uint32_t seed) {
    sim::Simulator sim(home.path(), nullptr);
    sim.platform().SetSeed(seed);
    std::istringstream lines(script);
    std::int64_t lastPress = -1000000;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string command;
        int x = 0, y = 0;
        words >> command >> x >> y;
        if (command == "press") {
            const Game& g = sim.game();
            const int dc = g.Direction == 'R' ? 1 : g.Direction == 'L' ? -1 : 0;
            const int dr = g.Direction == 'D' ? 1 : g.Direction == 'U' ? -1 : 0;
            for (int m = 0; m < 3; ++m)
                EXPECT_FALSE(x / 16 == g.BallCol + m * dc && y / 16 == g.BallRow + m * dr) << line;
            EXPECT_GE(sim.platform().timers().Now() - lastPress, 3 * 160) << line;
            lastPress = sim.platform().timers().Now();
        }
        std::ostringstream out, err;
        std::istringstream one(line);
        ASSERT_EQ(sim::RunScript(sim, one, out, err), 0) << line;
    }
    EXPECT_EQ(sim.game().PillsTaken, sim.game().PillsTotal) << "the replay did not finish the screen";
}

TEST(SolverTest, FinishesAtAPersonsPaceWithAPlanThatReplays) {
    // Pills off the start row need turns; teleports bring chance in.
    TempFolder home;
    SaveAsScreenA(home, Field({
                            "..............................",
                            "..............................",
                            "....o.....................o...",
                            "..............................",
                            "..........T.........T.........",
                            "..............................",
                            "....o.....................o...",
                        }));
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        const solve::SeedResult r = solve::SolveSeed({home.path(), 'A', Difficulty::Easy, true, {}}, seed);
        ASSERT_TRUE(r.finished) << "seed " << seed;
        EXPECT_EQ(r.ballsLost, 0);
        EXPECT_GE(r.placements, 2);
        ExpectPersonsPace(home, r.script, seed);
    }
}

// Replays a paced solver's script, watching the ball every 10 ms (every
// step interval is a multiple of it): placements never closer than the gap,
// and no press on a cell less than the lead before the ball starts into it.
void ExpectPaceKept(const TempFolder& home, const std::string& script, const solve::Pace& pace) {
    sim::Simulator sim(home.path(), nullptr);
    std::map<std::pair<int, int>, std::int64_t> pressed;  // cells the ball has not reached since
    std::int64_t lastPress = -1000000;
    auto now = [&] { return sim.platform().timers().Now(); };
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string command;
        int value = 0, y = 0;
        words >> command >> value >> y;
        if (command == "press") {
            EXPECT_GE(now() - lastPress, pace.gapMs) << line;
            lastPress = now();
            pressed[{value / 16, y / 16}] = now();
        }
        if (command != "wait") {
            std::ostringstream out, err;
            std::istringstream one(line);
            ASSERT_EQ(sim::RunScript(sim, one, out, err), 0) << line;
            continue;
        }
        for (int waited = 0; waited < value; waited += 10) {
            sim.Wait(10);
            const Game& g = sim.game();
            for (auto it = pressed.begin(); it != pressed.end();) {
                const auto [col, row] = it->first;
                if (std::abs(g.BallX - col * 16) >= 16 || std::abs(g.BallY - row * 16) >= 16) {
                    ++it;
                    continue;
                }
                EXPECT_GE(now() - it->second, pace.leadMs)
                    << "the ball reached (" << col << ", " << row << ")";
                it = pressed.erase(it);
            }
        }
    }
    EXPECT_EQ(sim.game().PillsTaken, sim.game().PillsTotal) << "the replay did not finish the screen";
}

TEST(SolverTest, HoldsAPaceOnTheGameAsItRuns) {
    // The faster cell changes the ball's speed on the way; the pills need
    // turns. On Hard a cell takes 80 ms, 40 after the faster cell, so the
    // lead is many cells, far more than the solver's rule in cells.
    TempFolder home;
    SaveAsScreenA(home, Field({
                            "..+",
                            "",
                            "",
                            ".....o..............o",
                            "",
                            "",
                            "",
                            "",
                            "..........o",
                            "",
                            "",
                            "",
                            ".....o.............o",
                        }));
    const solve::Pace pace{800, 500};
    const solve::SeedResult r = solve::SolveSeed({home.path(), 'A', Difficulty::Hard, true, pace}, 0);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.ballsLost, 0);
    EXPECT_EQ(r.latePresses, 0);
    EXPECT_GE(r.placements, 3);
    ExpectPaceKept(home, r.script, pace);
}

TEST(SolverTest, ReportsAScreenItCannotFinish) {
    TempFolder home;
    SaveAsScreenA(home, Field({"...", "####", "o..#", "####"}));
    const solve::SeedResult r = solve::SolveSeed({home.path(), 'A', Difficulty::Easy, false, {}}, 0);
    EXPECT_FALSE(r.finished);
    EXPECT_EQ(r.ballsLost, 3);  // out of time, three times
}

TEST(SolverTest, NeverCatchesTheNextBallInTheCorner) {
    // Coming back along the top row, the ball is turned down to the pill
    // soonest by a / above it; but a new ball, starting in the corner heading
    // right, would be turned into the top edge by it and bounce to and fro
    // too quickly for any press to let it out, also behind a gate or a speed
    // cell it runs through.
    for (const char* topRow : {"..........#", ".>........#", "..+.......#"}) {
        TempFolder home;
        SaveAsScreenA(home, Field({topRow, "", "", "", "", "", "....o"}));
        solve::Playthrough play(home.path(), solve::Chance::Real);
        play.Start('A', Difficulty::Easy);
        while (play.game().Direction != 'L') ASSERT_EQ(play.NextCell(), solve::Outcome::Playing);
        solve::WayCache ways;
        const solve::Plan plan = solve::PlanAhead(play, {}, {1200, 800}, ways);
        ASSERT_FALSE(plan.placements.empty()) << topRow;
        for (const solve::PlannedPlacement& p : plan.placements)
            EXPECT_FALSE(p.row == 0 && p.item == ccMirrorFwd) << topRow << ": a / at (" << p.col << ", 0)";
    }
}

TEST(SolverTest, TurnsTheBallAfterPillsItCannotGoOnFromAlone) {
    // Two pills lie on the top row before a trap at (8, 0). After the second
    // the trap is too near for a press made then; a press at the start, on
    // (7, 0), turns the ball down to the last pill in time.
    TempFolder home;
    SaveAsScreenA(home, Field({"..o.o...x", "", "", "", "", ".......o"}));
    const solve::SeedResult r = solve::SolveSeed({home.path(), 'A', Difficulty::Easy, true, {1200, 800}}, 1);
    EXPECT_TRUE(r.finished);
    EXPECT_EQ(r.ballsLost, 0);
    ExpectPaceKept(home, r.script, {1200, 800});
}

TEST(AskedPaceTest, TheLeadATrapLeavesAndAScreenNoOneFinishes) {
    // The ball runs along the top row into a trap at (10, 0): the last cell
    // a deflector can turn it on, (9, 0), it starts into a tick after 8
    // cells, 1320 ms after play begins on Easy, 990 on Moderate and 660 on
    // Hard; each asks for the slowest rung whose lead is no longer.
    TempFolder home;
    SaveAsScreenA(home, Field({"..........x", "", "", "", "", "", "", "", "", "....o"}));
    const std::map<Difficulty, int> rungs{
        {Difficulty::Easy, 2}, {Difficulty::Moderate, 3}, {Difficulty::Hard, 4}};
    for (const auto& [difficulty, rung] : rungs) {
        const solve::AskedPace asked = solve::PaceAskedFor({home.path(), 'A', difficulty, false, {}}, 20);
        EXPECT_EQ(asked.rung, rung) << DifficultyWord(difficulty);
        // No seed is finished clean at a slower rung: chance plays no part.
        std::vector<int> cleanByRung(rung - 1, 0);
        cleanByRung.push_back(20);
        EXPECT_EQ(asked.cleanByRung, cleanByRung);
    }
    // A pill walled in: no one on the ladder finishes it.
    SaveAsScreenA(home, Field({"...", "####", "o..#", "####"}));
    const solve::AskedPace never = solve::PaceAskedFor({home.path(), 'A', Difficulty::Easy, false, {}}, 20);
    EXPECT_EQ(never.rung, solve::kBeyondLadder);
    EXPECT_EQ(never.cleanByRung, std::vector<int>(solve::kPaceLadder.size(), 0));
}

// Plays until something other than a completed cell happens.
solve::Outcome PlayOn(solve::Playthrough& play) {
    for (int cell = 0; cell < 1000; ++cell)
        if (const solve::Outcome o = play.NextCell(); o != solve::Outcome::Playing) return o;
    return solve::Outcome::Playing;
}

TEST(PlaythroughTest, ReadsTheGamesOutcomesAndAStopHolds) {
    TempFolder home;
    SaveAsScreenA(home, Field({"..x", "", "o"}));
    // Planning stops at the first lost ball, and stays stopped.
    solve::Playthrough planning(home.path(), solve::Chance::Planning);
    planning.Start('A', Difficulty::Easy);
    EXPECT_EQ(PlayOn(planning), solve::Outcome::BallLost);
    const std::int64_t stoppedAt = planning.Now();
    EXPECT_EQ(planning.NextCell(), solve::Outcome::BallLost);
    EXPECT_EQ(planning.Now(), stoppedAt);
    // Real play loses every ball to the trap, then the game.
    solve::Playthrough real(home.path(), solve::Chance::Real);
    real.Start('A', Difficulty::Easy);
    EXPECT_EQ(PlayOn(real), solve::Outcome::GameOver);
    EXPECT_EQ(real.platform().ballsLost, 3);

    SaveAsScreenA(home, Field({".o"}));
    solve::Playthrough finishing(home.path(), solve::Chance::Real);
    finishing.Start('A', Difficulty::Easy);
    EXPECT_EQ(PlayOn(finishing), solve::Outcome::Finished);
}

}  // namespace
}  // namespace ztx
