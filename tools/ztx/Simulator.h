// SPDX-License-Identifier: GPL-3.0-or-later
// The game's core run without a window, as from start-up: its platform, its
// state, and its timers on virtual time.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "SimPlatform.h"
#include "board/Game.h"

namespace ztx::sim {

// One tick of an enabled timer now, as the window's timers run it: marked on
// the virtual clock, then handled, a failure shown in the error box. Returns
// false, doing nothing, for a disabled timer.
bool RunTick(Game& game, VirtualTimers& timers, TimerId timer);

class Simulator {
public:
    // Runs StartUp with `home` as the working directory; events go to
    // `events`, or nowhere.
    Simulator(const std::string& home, std::ostream* events);

    Game& game() { return game_; }
    SimPlatform& platform() { return platform_; }

    // Runs a handler as an event of the window would: a failure ends it and
    // shows the error box. A file dialog it asked for is answered after it.
    template <class Handler>
    void Run(Handler&& handler) {
        RunHandler(game_, std::forward<Handler>(handler));
        AnswerDialog();
    }

    // One tick of a timer now; a disabled timer does nothing.
    void Tick(TimerId timer);
    // Lets `ms` milliseconds of virtual time pass, ticking every timer that
    // falls due on the way, in time order.
    void Wait(std::int64_t ms);

private:
    void AnswerDialog();

    SimPlatform platform_;
    Game game_;
};

}  // namespace ztx::sim
