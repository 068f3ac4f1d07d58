// SPDX-License-Identifier: GPL-3.0-or-later
// The clock's and the title screen's window timers.
#include "win32/WindowTimers.h"

namespace ztx::win32 {

void WindowTimers::Switch(TimerId timer, bool enabled, int intervalMs) {
    State& state = states_[static_cast<int>(timer)];
    if (enabled && state.enabled && state.interval == intervalMs) return;
    state = {enabled, intervalMs};
    if (enabled) {
        SetTimer(window_, IdOf(timer), static_cast<UINT>(intervalMs), nullptr);
    } else {
        KillTimer(window_, IdOf(timer));
    }
}

std::optional<TimerId> WindowTimers::Ticked(WPARAM timerId) const {
    if (timerId < 1 || timerId > kTimerCount) return std::nullopt;
    const auto timer = static_cast<TimerId>(timerId - 1);
    if (!states_[static_cast<int>(timer)].enabled) return std::nullopt;
    return timer;
}

}  // namespace ztx::win32
