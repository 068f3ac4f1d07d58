// SPDX-License-Identifier: GPL-3.0-or-later
// Playing a screen headless, one completed cell at a time.
#include "Playthrough.h"

#include <limits>

#include "Simulator.h"
#include "board/CellCodes.h"

namespace ztx::solve {
namespace {

// Thrown through the game's tick to end a playthrough at once: a planning
// copy is thrown away, and a finished screen needs no next one loaded. The
// handlers it leaves halfway were not written to be interrupted, so a
// playthrough it stops is never played on (see Playthrough::Tick): only the
// ball's cell and heading at that moment are read.
struct PlayStops {};

}  // namespace

void SolvePlatform::ResetEvents() {
    randomEvent = false;
    grew = false;
    drew = false;
    ballsLost = 0;
    gameOver = false;
    finished = false;
}

void SolvePlatform::ShowOutcome(PlayOutcome outcome) {
    if (outcome == PlayOutcome::ScreenComplete) {
        finished = true;
        throw PlayStops{};
    }
    // Every other outcome loses a ball: a trap, the clock, or the last ball.
    ++ballsLost;
    if (outcome == PlayOutcome::GameOver) gameOver = true;
    if (chance_ == Chance::Planning || gameOver) throw PlayStops{};
}

int SolvePlatform::Random(int n) {
    if (chance_ == Chance::Planning) {
        if (inClockTick) return 0;  // growth picks no neighbour
        if (n == 1) return 0;       // a lone teleport cannot send anywhere
        randomEvent = true;
        throw PlayStops{};
    }
    drew = true;
    const int value = SimPlatform::Random(n);
    if (inClockTick) {
        if (n == Game::kGrowthOdds && value >= 1 && value <= 4) grew = true;
    } else if (n > 1) {
        randomEvent = true;
    }
    return value;
}

Playthrough::Playthrough(const std::string& home, Chance chance) : platform_(home, chance), game_(platform_) {
    game_.StartUp();
}

Playthrough::Playthrough(const Playthrough& other, Chance chance)
    : platform_(other.platform_, chance),
      game_(other.game_, platform_),
      clockTicks_(other.clockTicks_),
      stoppedBy_(other.stoppedBy_) {}

void Playthrough::Start(char letter, Difficulty difficulty) {
    RunHandler(game_, [&] {
        game_.ChooseStartScreen(letter);
        game_.ChooseDifficulty(difficulty);
        game_.StartNewGame();
    });
}

void Playthrough::Place(int col, int row, int item) {
    if (stoppedBy_) return;
    RunHandler(game_, [&] {
        game_.PressPalette(PaletteX(item), kPaletteY);
        game_.PressBoard(MouseButton::Left, CellCentre(col), CellCentre(row));
        game_.ReleaseBoard(CellCentre(col), CellCentre(row));
    });
}

bool Playthrough::BallOnCell() const {
    return game_.BallX == game_.BallCol * kCellSize && game_.BallY == game_.BallRow * kCellSize;
}

Outcome Playthrough::Tick(TimerId timer) {
    platform_.inClockTick = timer == TimerId::Clock;
    if (platform_.inClockTick) ++clockTicks_;
    bool stopped = false;
    try {
        sim::RunTick(game_, platform_.timers(), timer);
    } catch (const PlayStops&) {
        stopped = true;
    }
    platform_.inClockTick = false;
    const Outcome outcome = Reported();
    if (stopped) stoppedBy_ = outcome;
    return outcome;
}

Outcome Playthrough::Reported() const {
    if (platform_.finished) return Outcome::Finished;
    if (platform_.gameOver) return Outcome::GameOver;
    if (platform_.chance() == Chance::Planning) {
        if (platform_.randomEvent) return Outcome::RandomEvent;
        if (platform_.ballsLost > 0) return Outcome::BallLost;
    }
    return Outcome::Playing;
}

Outcome Playthrough::NextCell() {
    if (stoppedBy_) return *stoppedBy_;
    auto& timers = platform_.timers();
    for (;;) {
        const auto timer = timers.NextDue(std::numeric_limits<std::int64_t>::max());
        if (!timer || (*timer != TimerId::Ball && *timer != TimerId::Clock)) return Outcome::Stalled;
        Outcome outcome = Tick(*timer);
        if (outcome != Outcome::Playing) return outcome;
        if (*timer != TimerId::Ball || !BallOnCell()) continue;
        // The rest of this moment's ticks run before anyone can press.
        while (const auto same = timers.NextDue(timers.Now())) {
            outcome = Tick(*same);
            if (outcome != Outcome::Playing) return outcome;
        }
        return Outcome::Playing;
    }
}

}  // namespace ztx::solve
