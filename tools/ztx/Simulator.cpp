// SPDX-License-Identifier: GPL-3.0-or-later
// The headless game: start-up and timer ticks on virtual time.
#include "Simulator.h"

namespace ztx::sim {

Simulator::Simulator(const std::string& home, std::ostream* events)
    : platform_(home, events), game_(platform_) {
    // StartUp tells the platform every timer's start state.
    Run([&] { game_.StartUp(); });
}

bool RunTick(Game& game, VirtualTimers& timers, TimerId timer) {
    if (!timers.Enabled(timer)) return false;
    timers.MarkTick(timer);
    RunHandler(game, [&] { game.OnTick(timer); });
    return true;
}

void Simulator::AnswerDialog() {
    if (const std::optional<std::optional<std::string>> path = platform_.TakeDialogAnswer())
        RunHandler(game_, [&] { game_.AnswerFileDialog(*path); });
}

void Simulator::Tick(TimerId timer) { RunTick(game_, platform_.timers(), timer); }

void Simulator::Wait(std::int64_t ms) {
    const std::int64_t until = platform_.timers().Now() + ms;
    while (const auto timer = platform_.timers().NextDue(until)) Tick(*timer);
    platform_.timers().AdvanceTo(until);
}

}  // namespace ztx::sim
