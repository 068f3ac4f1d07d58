// The headless game: start-up and timer ticks on virtual time.
#include "Simulator.h"

namespace ztx::sim {

Simulator::Simulator(const std::string& home, std::ostream* events)
    : platform_(home, events), game_(platform_) {
    // StartUp tells the platform every timer's start state.
    Run([&] { game_.StartUp(); });
}

void Simulator::Tick(TimerId timer) {
    if (!platform_.timers().Enabled(timer)) return;
    platform_.timers().MarkTick(timer);
    Run([&] {
        switch (timer) {
            case TimerId::Ball: game_.OnBallTick(); break;
            case TimerId::Clock: game_.OnClockTick(); break;
            case TimerId::TitleReveal: game_.OnTitleRevealTick(); break;
            case TimerId::Glint: game_.OnGlintTick(); break;
        }
    });
}

void Simulator::Wait(std::int64_t ms) {
    const std::int64_t until = platform_.timers().Now() + ms;
    while (const auto timer = platform_.timers().NextDue(until)) Tick(*timer);
    platform_.timers().AdvanceTo(until);
}

}  // namespace ztx::sim
