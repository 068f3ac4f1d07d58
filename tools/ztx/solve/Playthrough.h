// SPDX-License-Identifier: GPL-3.0-or-later
// A screen played headless on virtual time, cell by cell, that can be copied
// whole: the solver plays one and tries its moves ahead on copies.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "SimPlatform.h"
#include "board/CellCodes.h"
#include "board/Game.h"
#include "editing/PaletteArea.h"

namespace ztx::solve {

// How a playthrough's chance behaves. A real one draws from the seeded
// generator as `ztx sim --seed N` does. A planning one cannot know the
// future: growth never spreads, and a teleport or random turn stops it.
enum class Chance { Real, Planning };

// What ended play, if anything.
enum class Outcome { Playing, Finished, RandomEvent, BallLost, GameOver, Stalled };

// The platform under a playthrough: the scripted platform of `ztx sim` that
// also watches for the screen's end, lost balls and random events.
class SolvePlatform : public sim::SimPlatform {
public:
    SolvePlatform(const std::string& home, Chance chance) : SimPlatform(home, nullptr), chance_(chance) {}
    SolvePlatform(const SolvePlatform& other, Chance chance) : SimPlatform(other), chance_(chance) {
        ResetEvents();
    }

    void ShowOutcome(PlayOutcome outcome) override;
    int Random(int n) override;

    Chance chance() const { return chance_; }
    void ResetEvents();
    bool inClockTick = false;
    // Since the last ResetEvents.
    bool randomEvent = false;  // a teleport or random turn drew
    bool grew = false;         // a growth draw picked a neighbour
    bool drew = false;         // any draw at all
    int ballsLost = 0;
    bool gameOver = false;
    bool finished = false;

private:
    Chance chance_;
};

class Playthrough {
public:
    // StartUp with `home` as the working directory; nothing started yet.
    Playthrough(const std::string& home, Chance chance);
    // A copy of another playthrough's whole game and clock.
    Playthrough(const Playthrough& other, Chance chance);
    Playthrough& operator=(const Playthrough&) = delete;

    Game& game() { return game_; }
    const Game& game() const { return game_; }
    SolvePlatform& platform() { return platform_; }
    std::int64_t Now() { return platform_.timers().Now(); }
    // Ticks of the game clock run so far.
    int ClockTicks() const { return clockTicks_; }

    // Chooses start screen and difficulty and presses "&Play Game", as a
    // script's `startscreen`, `difficulty` and `play` would.
    void Start(char letter, Difficulty difficulty);
    // Runs the timers until the ball completes a cell and every other tick
    // due at that moment has run. Returns what stopped play, or Playing.
    // Play that stopped halfway through a tick stays stopped: this returns
    // the same again and Place does nothing.
    Outcome NextCell();
    // Chooses `item` (17, 18 or the eraser 19) in the play palette and
    // presses the board in the middle of cell (col, row).
    void Place(int col, int row, int item);

    // The palette and board pixels a placement presses.
    static int PaletteX(int item) { return (item - ccMirrorBack) * kSlotWidth + kCellSize / 2; }
    static constexpr int kPaletteY = kSlotHeight / 2;
    static int CellCentre(int cell) { return cell * kCellSize + kCellSize / 2; }

private:
    // One tick through the simulator's tick; a stop ends it at once.
    Outcome Tick(TimerId timer);
    // What the platform saw since its events were last reset.
    Outcome Reported() const;
    bool BallOnCell() const;

    SolvePlatform platform_;
    Game game_;
    int clockTicks_ = 0;
    std::optional<Outcome> stoppedBy_;  // set when a stop cut a tick short
};

}  // namespace ztx::solve
