// SPDX-License-Identifier: GPL-3.0-or-later
// The application's message loop and the ball's pace.
#include "win32/MessageLoop.h"

#include <algorithm>

namespace ztx::win32 {

frontend::Millis MessageLoop::Now() {
    static const LONGLONG frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f.QuadPart;
    }();
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return static_cast<frontend::Millis>(counter.QuadPart * 1000 / frequency);
}

int MessageLoop::Run() {
    while (Turn()) {
    }
    return exitCode_;
}

void MessageLoop::RunUntil(const std::function<bool()>& done) {
    while (!done() && Turn()) {
    }
    if (quitting_) PostQuitMessage(exitCode_);
}

bool MessageLoop::Turn() {
    // A due tick comes first, so that a stream of messages cannot hold up the ball.
    if (timers_.RunIfDue(TimerId::Ball, [this](TimerId) {
            if (onBallTick) onBallTick();
        }))
        return true;
    MSG msg;
    if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            quitting_ = true;
            exitCode_ = static_cast<int>(msg.wParam);
            return false;
        }
        if (!preTranslate || !preTranslate(msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        return true;
    }
    // With the system timer at 1 ms (timeBeginPeriod in main) the wait ends
    // within a millisecond of the tick's time; a message ends it at once.
    const std::optional<frontend::Millis> due = timers_.DueAt(TimerId::Ball);
    const DWORD wait = due ? static_cast<DWORD>(std::max<frontend::Millis>(0, *due - Now())) : INFINITE;
    MsgWaitForMultipleObjectsEx(0, nullptr, wait, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    return true;
}

}  // namespace ztx::win32
