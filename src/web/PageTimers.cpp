// SPDX-License-Identifier: GPL-3.0-or-later
// The game's four timers on a page.
#include "web/PageTimers.h"

#include <algorithm>

namespace ztx::web {

void PageTimers::HoldAll() {
    for (frontend::Pacer& pacer : pacers_) pacer.Hold();
}

void PageTimers::ReleaseAll() {
    // One reading serves all timers, so those released together measure from the same moment.
    const Millis now = clock_();
    for (frontend::Pacer& pacer : pacers_) pacer.Release(now);
}

void PageTimers::RunDue(const std::function<void(TimerId)>& tick) {
    // Read once, so a slow tick cannot make later timers due within this pass.
    const Millis now = clock_();
    for (int i = 0; i < kTimerCount; ++i) {
        frontend::Pacer& pacer = pacers_[i];
        // Asked only now, so that what earlier ticks did to this timer counts.
        const std::optional<Millis> due = pacer.DueAt();
        if (!due || *due > now) continue;
        // Noted before the tick runs, so any change the tick makes to its own timer comes last and
        // stands.
        pacer.Ticked(now);
        tick(static_cast<TimerId>(i));
    }
}

std::optional<Millis> PageTimers::NextDue() const {
    std::optional<Millis> next;
    for (const frontend::Pacer& pacer : pacers_) {
        const std::optional<Millis> due = pacer.DueAt();
        if (due) next = next ? std::min(*next, *due) : *due;
    }
    return next;
}

}  // namespace ztx::web
