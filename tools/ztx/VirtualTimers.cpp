// SPDX-License-Identifier: GPL-3.0-or-later
// The virtual clock and its timers.
#include "VirtualTimers.h"

#include <algorithm>

namespace ztx::sim {

void VirtualTimers::Switch(TimerId timer, bool enabled, int intervalMs) {
    State& t = At(timer);
    if (enabled && !t.enabled) t.mark = now_;
    t.enabled = enabled;
    t.interval = std::max(1, intervalMs);
}

std::optional<TimerId> VirtualTimers::NextDue(std::int64_t until) {
    std::optional<TimerId> first;
    std::int64_t firstDue = until;
    for (int i = 0; i < kTimerCount; ++i) {
        const State& t = timers_[i];
        if (!t.enabled) continue;
        // A timer measured from before now is due now at the earliest.
        const std::int64_t due = std::max(now_, t.mark + t.interval);
        if (due > firstDue || (first && due == firstDue)) continue;
        first = static_cast<TimerId>(i);
        firstDue = due;
    }
    if (first) now_ = firstDue;
    return first;
}

void VirtualTimers::AdvanceTo(std::int64_t until) { now_ = std::max(now_, until); }

}  // namespace ztx::sim
