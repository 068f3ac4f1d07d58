// SPDX-License-Identifier: GPL-3.0-or-later
// The game's four timers paced by one rule.
#include "frontend/Pacers.h"

#include <algorithm>

namespace ztx::frontend {

// Passes each change to the timer's own Pacer, stamped with the shared clock, and only then
// reports it, so a listener that asks for the due time gets the new one. Queries build on DueAt,
// which the run methods compare with the clock before they tick.
void Pacers::Switch(TimerId timer, bool enabled, int intervalMs) {
    Of(timer).Switch(enabled, intervalMs, Now());
    Changed(timer);
}

void Pacers::Hold(TimerId timer) {
    Of(timer).Hold();
    Changed(timer);
}

void Pacers::Release(TimerId timer) {
    Of(timer).Release(Now());
    Changed(timer);
}

void Pacers::HoldAll() {
    for (int i = 0; i < kTimerCount; ++i) Hold(static_cast<TimerId>(i));
}

void Pacers::ReleaseAll() {
    for (int i = 0; i < kTimerCount; ++i) Release(static_cast<TimerId>(i));
}

std::optional<Millis> Pacers::DueAt(TimerId timer) const {
    const std::optional<Millis> due = Of(timer).DueAt();
    if (!due) return std::nullopt;
    // A tick due at 900 is reported as 1000 when the clock reads 1000.
    return std::max(*due, Now());
}

std::optional<DueTick> Pacers::NextDue() const { return NextDueAmong({}); }

std::optional<DueTick> Pacers::NextDueAmong(std::bitset<kTimerCount> leftOut) const {
    std::optional<DueTick> first;
    for (int i = 0; i < kTimerCount; ++i) {
        if (leftOut[i]) continue;
        const auto timer = static_cast<TimerId>(i);
        const std::optional<Millis> due = DueAt(timer);
        // The strict comparison keeps the earlier TimerId when two are due at the same time.
        if (due && (!first || *due < first->at)) first = DueTick{timer, *due};
    }
    return first;
}

void Pacers::Ticked(TimerId timer) {
    Of(timer).Ticked(Now());
    Changed(timer);
}

bool Pacers::RunIfDue(TimerId timer, const std::function<void(TimerId)>& tick) {
    const std::optional<Millis> due = DueAt(timer);
    if (!due || *due > Now()) return false;
    // Marked before the callback runs, so whatever the callback does to this timer stands
    // afterwards.
    Ticked(timer);
    tick(timer);
    return true;
}

void Pacers::RunDue(const std::function<void(TimerId)>& tick) {
    // Each runs once at most: a tick that outlasts its interval must not
    // keep the front end from its events.
    std::bitset<kTimerCount> ran;
    // The search starts over after each tick, since the callback may have changed other timers.
    while (const std::optional<DueTick> next = NextDueAmong(ran)) {
        if (next->at > Now()) return;
        ran.set(static_cast<int>(next->timer));
        Ticked(next->timer);
        tick(next->timer);
    }
}

}  // namespace ztx::frontend
