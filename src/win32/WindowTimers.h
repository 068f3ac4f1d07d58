// SPDX-License-Identifier: GPL-3.0-or-later
// The clock's and the title screen's timers as window timers (SetTimer):
// the system's menu and dialog loops dispatch them too, so the clock ticks
// on while a popup menu or a file dialog is open.
#pragma once

#include <windows.h>

#include <array>
#include <optional>

#include "board/Platform.h"

namespace ztx::win32 {

class WindowTimers {
public:
    explicit WindowTimers(HWND window) : window_(window) {}

    // Switching on, or a new interval, starts a fresh measure; switching on
    // a timer that runs at that interval already leaves it be.
    void Switch(TimerId timer, bool enabled, int intervalMs);
    // The timer of a WM_TIMER, if it still runs: a tick that was on its way
    // when its timer was switched off is dropped.
    std::optional<TimerId> Ticked(WPARAM timerId) const;

private:
    struct State {
        bool enabled = false;
        int interval = 0;
    };
    static UINT_PTR IdOf(TimerId timer) { return static_cast<UINT_PTR>(timer) + 1; }

    HWND window_;
    std::array<State, kTimerCount> states_{};
};

}  // namespace ztx::win32
