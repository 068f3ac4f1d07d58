// SPDX-License-Identifier: GPL-3.0-or-later
// A soak of the engine: random screens (any two-digit code anywhere, margin
// included) under random ticks, clicks and commands, checking after every
// event the invariants that no sequence of play may break.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "Simulator.h"
#include "board/CellCodes.h"

namespace ztx {
namespace {

namespace fs = std::filesystem;

// A cell code from -9 to 99, mostly the ones that do something.
int RandomCode(std::mt19937& rng) {
    // Of ten equal chances, five give 0, four give a code from 16 to 36, and one gives anything
    // from -9 to 99, which may land on a code with no meaning.
    const int kind = std::uniform_int_distribution<>(0, 9)(rng);
    if (kind < 5) return 0;
    if (kind < 9) return std::uniform_int_distribution<>(16, 36)(rng);
    return std::uniform_int_distribution<>(-9, 99)(rng);
}

// Writes one line per grid row, margin included, drawing from the caller's generator so that the
// seed alone settles the contents.
void WriteRandomScreen(const fs::path& path, std::mt19937& rng) {
    std::ofstream out(path, std::ios::binary);
    for (int r = 0; r < Grid::kRows; ++r) {
        for (int c = 0; c < Grid::kColumns; ++c) {
            const int code = RandomCode(rng);
            // Each field must be exactly two characters wide, or the rest of the row would shift:
            // 7 becomes "07", while -5 and 42 already fill it.
            out << (code >= 0 && code < 10 ? "0" : "") << code;
        }
        out << "\r\n";
    }
}

// A cell's text must be empty or a number in its shortest form: "7" passes, but "07" fails because
// it comes back from the conversion as "7".
void ExpectCanonicalGrid(const Game& g) {
    for (int r = 0; r < Grid::kRows; ++r)
        for (int c = 0; c < Grid::kColumns; ++c) {
            const std::string text = g.Cells.Text(c, r);
            ASSERT_TRUE(text.empty() || std::to_string(std::stoi(text)) == text) << text;
        }
}

// The ball moves in steps of 4 pixels and may stand at most one cell outside the field, so x runs
// from -16 to 480 for 30 columns. A failed ASSERT leaves only this function; the caller has to
// look for it.
void ExpectInvariants(Game& g) {
    ASSERT_EQ(g.BallX % 4, 0);
    ASSERT_EQ(g.BallY % 4, 0);
    ASSERT_GE(g.BallX, -16);
    ASSERT_LE(g.BallX, kFieldColumns * 16);
    ASSERT_GE(g.BallY, -16);
    ASSERT_LE(g.BallY, kFieldRows * 16);
    ASSERT_GE(g.BallCol, -1);
    ASSERT_LE(g.BallCol, kFieldColumns);
    ASSERT_GE(g.BallRow, -1);
    ASSERT_LE(g.BallRow, kFieldRows);
    const int interval = g.TimerInterval(TimerId::Ball);
    ASSERT_TRUE(interval >= 10 && interval <= 70) << interval;
    ASSERT_LE(g.Lives, 3);
}

// Out of 100 draws, 70 tick the ball, 10 tick the clock, 4 wait, and the other 16 run a command or
// a click; 98 and 99 fall to the default case.
void RandomEvent(sim::Simulator& sim, std::mt19937& rng) {
    Game& g = sim.game();
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<>(lo, hi)(rng); };
    const int event = pick(0, 99);
    if (event < 70) return sim.Tick(TimerId::Ball);
    if (event < 80) return sim.Tick(TimerId::Clock);
    if (event < 84) return sim.Wait(pick(0, 400));
    sim.Run([&] {
        switch (event) {
            case 84: g.StartTestRun(); break;
            case 85: g.StartNewGame(); break;
            case 86: g.StopTestRun(); break;
            case 87: g.StartDesigner(); break;
            case 88: g.ClearBoard(); break;
            case 89: g.ChooseDifficulty(static_cast<Difficulty>(pick(0, 2))); break;
            case 90: g.ChooseStartScreen("AFKPU"[pick(0, 4)]); break;
            case 91:
                sim.platform().SetDialogAnswer("A.ztx");
                g.OpenScreenInDesigner();
                break;
            case 92:
            case 93: g.PressPalette(pick(0, 316), pick(0, 36)); break;
            case 94:
            case 95:
                // The ranges reach past the 480 by 288 pixel field on every side, so presses
                // outside it are tried too.
                g.PressBoard(static_cast<MouseButton>(pick(0, 2)), pick(-20, 500), pick(-20, 300));
                break;
            case 96: g.DragOnBoard(pick(-20, 500), pick(-20, 300)); break;
            case 97: g.ReleaseBoard(0, 0); break;
            default: g.OnClockTick(); break;  // a tick of the clock, running or not
        }
    });
}

TEST(EngineSoak, RandomScreensAndEventsKeepTheInvariants) {
    // The process id keeps runs going on at the same time out of each other's files.
    const fs::path home = fs::temp_directory_path() / ("ztx-soak-" + std::to_string(::getpid()));
    fs::create_directories(home / "Levels");
    constexpr int kScreens = 40;
    constexpr int kEvents = 2000;
    constexpr int kGridCheckEvery = 100;  // the grid changes seldom; the scan is slow under ASan
    for (int seed = 0; seed < kScreens; ++seed) {
        // One generator makes both the screens and the events, so a seed and step named in a
        // failure can be reached again by running that seed from its start.
        std::mt19937 rng(seed);
        for (const char letter : std::string("ABFKPU"))
            WriteRandomScreen(home / "Levels" / (std::string(1, letter) + ".ztx"), rng);
        sim::Simulator sim(home.string(), nullptr);
        sim.platform().SetSeed(seed);
        sim.Run([&] { sim.game().StartNewGame(); });
        for (int step = 0; step < kEvents; ++step) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " step " + std::to_string(step));
            RandomEvent(sim, rng);
            ExpectInvariants(sim.game());
            if (step % kGridCheckEvery == 0) ExpectCanonicalGrid(sim.game());
            // Both loops are left by break, not return, so the folder is still removed after a
            // failure.
            if (::testing::Test::HasFatalFailure()) break;
        }
        if (::testing::Test::HasFatalFailure()) break;
    }
    fs::remove_all(home);
}

}  // namespace
}  // namespace ztx
