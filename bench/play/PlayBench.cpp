// SPDX-License-Identifier: GPL-3.0-or-later
// The play engine's speed: ball ticks on a busy screen, and a whole screen
// played from its start until the clock runs out.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "board/CellCodes.h"
#include "board/Game.h"
#include "board/NullPlatform.h"

// Every allocation of the program is counted, so that the benchmarks can
// show that a tick allocates nothing.
namespace {
std::atomic<long long> allocations{0};
}  // namespace

// GCC takes these for a mismatch of new and free; they are the pair.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace ztx::bench {
namespace {

// A circuit round the field's edge that the ball runs for ever: deflectors
// at the corners, pills, speed cells, gates passed the right way, a pair of
// teleports on the way, a crumbling cell, and growth inside. A pill in the
// margin can never be taken, so the screen never ends.
Grid BusyScreen() {
    Grid g;
    g.Write(0, 0, ccMirrorFwd);
    g.Write(28, 0, ccMirrorBack);
    g.Write(28, 16, ccMirrorFwd);
    g.Write(0, 16, ccMirrorBack);
    for (int c : {3, 5, 7}) g.Write(c, 0, ccEnergyPill);
    g.Write(8, 0, ccCrumble);
    g.Write(10, 0, ccFaster);
    g.Write(12, 0, ccSlower);
    g.Write(15, 0, ccGateRight);
    g.Write(28, 5, ccGateDown);
    g.Write(20, 16, ccGateLeft);
    g.Write(0, 8, ccGateUp);
    g.Write(18, 0, ccTeleport);
    g.Write(24, 0, ccTeleport);
    g.Write(10, 8, ccGrowth);
    g.Write(15, 8, ccGrowth);
    g.Write(30, 10, ccEnergyPill);
    return g;
}

struct BusyGame {
    NullPlatform platform;
    Game game{platform};
    BusyGame() {
        game.StartUp();
        Restart();
    }
    void Restart() {
        game.Cells = BusyScreen();
        game.StartTestRun();
    }
};

void BallTicks(benchmark::State& state) {
    BusyGame busy;
    const long long before = allocations;
    for (auto _ : state) busy.game.OnBallTick();
    state.SetItemsProcessed(state.iterations());
    state.counters["allocations"] = static_cast<double>(allocations - before);
    state.counters["ticks/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BallTicks);

// Both play timers on virtual time, the ball's at its own interval and the
// clock's every 160 ms, until the clock runs out and costs the first ball.
void WholeScreen(benchmark::State& state) {
    BusyGame busy;
    Game& g = busy.game;
    std::int64_t ballTicks = 0;
    for (auto _ : state) {
        busy.Restart();
        std::int64_t now = 0, nextBall = g.TimerInterval(TimerId::Ball), nextClock = 160;
        while (g.Lives == 3) {
            if (nextBall <= nextClock) {
                now = nextBall;
                g.OnBallTick();
                ++ballTicks;
                nextBall = now + g.TimerInterval(TimerId::Ball);
            } else {
                now = nextClock;
                g.OnClockTick();
                nextClock = now + 160;
            }
        }
    }
    state.counters["ball ticks/screen"] =
        benchmark::Counter(static_cast<double>(ballTicks), benchmark::Counter::kAvgIterations);
}
BENCHMARK(WholeScreen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ztx::bench
