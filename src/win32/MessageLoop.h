// SPDX-License-Identifier: GPL-3.0-or-later
// The application's own message loop, which also paces the ball: it sleeps
// until a message comes or the ball's next tick is due, whichever is first.
// The system's own loops (a popup menu, a file dialog, a message box)
// dispatch window timers but never run this loop, so the ball stands still
// in them while the clock ticks on; the About box runs this loop nested, so
// the ball goes on behind it.
#pragma once

#include <windows.h>

#include <functional>

#include "frontend/Pacers.h"

namespace ztx::win32 {

class MessageLoop {
public:
    // Milliseconds on the steady clock the ball is paced by.
    static frontend::Millis Now();

    // The game's timers: this loop runs the ball's ticks, window timers
    // (WindowTimers) the others'.
    frontend::Pacers& Timers() { return timers_; }
    // Runs a ball tick when due.
    std::function<void()> onBallTick;
    // Sees each message before it is dispatched; true when it was handled,
    // as a dialog handles its keys.
    std::function<bool(const MSG&)> preTranslate;

    // Runs until the program quits; returns its exit code.
    int Run();
    // Runs until `done` says so or the program quits, whose quit message is
    // then left for the outer run.
    void RunUntil(const std::function<bool()>& done);

private:
    // Runs the ball's tick if due, else dispatches one message, else sleeps
    // until one of them is there. False once the program quits.
    bool Turn();

    frontend::Pacers timers_{&MessageLoop::Now};
    int exitCode_ = 0;
    bool quitting_ = false;
};

}  // namespace ztx::win32
