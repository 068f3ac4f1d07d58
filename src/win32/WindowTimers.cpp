// SPDX-License-Identifier: GPL-3.0-or-later
// The clock's and the title screen's window timers.
#include "win32/WindowTimers.h"

namespace ztx::win32 {

WindowTimers::WindowTimers(HWND window, frontend::Pacers& pacers) : window_(window), pacers_(pacers) {
    pacers_.OnChange([this](TimerId timer) {
        if (timer != TimerId::Ball) Arm(timer);
    });
}

void WindowTimers::Arm(TimerId timer) {
    const std::optional<frontend::Millis> due = pacers_.DueAt(timer);
    if (!due) {
        KillTimer(window_, IdOf(timer));
        return;
    }
    // Setting a window timer again replaces it.
    SetTimer(window_, IdOf(timer), static_cast<UINT>(*due - pacers_.Now()), nullptr);
}

void WindowTimers::Woken(WPARAM timerId, const std::function<void(TimerId)>& tick) {
    if (timerId < IdOf(TimerId::Clock) || timerId > kTimerCount) return;
    const auto timer = static_cast<TimerId>(timerId - 1);
    // A wake a little early waits for the rest.
    if (!pacers_.RunIfDue(timer, tick)) Arm(timer);
}

}  // namespace ztx::win32
