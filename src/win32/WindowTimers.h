// SPDX-License-Identifier: GPL-3.0-or-later
// The clock's and the title screen's timers woken by window timers
// (SetTimer): the system's menu and dialog loops dispatch them too, so the
// clock ticks on while a popup menu or a file dialog is open. Their pace is
// the shared pacers'; each window timer is set for its timer's next tick.
#pragma once

#include <windows.h>

#include <functional>

#include "frontend/Pacers.h"

namespace ztx::win32 {

class WindowTimers {
public:
    // Follows every change of the pacers' timers but the ball's, which the
    // application's loop runs.
    WindowTimers(HWND window, frontend::Pacers& pacers);

    // A WM_TIMER: runs its timer's tick if due. A tick that was on its way
    // when its timer was switched off or held is dropped.
    void Woken(WPARAM timerId, const std::function<void(TimerId)>& tick);

private:
    static UINT_PTR IdOf(TimerId timer) { return static_cast<UINT_PTR>(timer) + 1; }
    void Arm(TimerId timer);

    HWND window_;
    frontend::Pacers& pacers_;
};

}  // namespace ztx::win32
