// SPDX-License-Identifier: GPL-3.0-or-later
// The game's four timers on a page, which only wakes when told to: each
// timer's pace is kept here and the page is told when the next tick is due.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "board/Platform.h"
#include "frontend/Pacer.h"

namespace ztx::web {

using frontend::Millis;

class PageTimers {
public:
    // `clock` reads the page's steady clock.
    explicit PageTimers(std::function<Millis()> clock) : clock_(std::move(clock)) {}

    void Switch(TimerId timer, bool enabled, int intervalMs) {
        Of(timer).Switch(enabled, intervalMs, clock_());
    }
    // Holds are counted; the last release of a timer starts its fresh measure.
    void Hold(TimerId timer) { Of(timer).Hold(); }
    void Release(TimerId timer) { Of(timer).Release(clock_()); }
    void HoldAll();
    void ReleaseAll();

    bool Running(TimerId timer) const { return pacers_[static_cast<int>(timer)].Running(); }
    // Runs each timer whose tick is due, in TimerId order; a tick that holds
    // the timers (a box opened) keeps the later ones from running.
    void RunDue(const std::function<void(TimerId)>& tick);
    // When the page should next wake, if any timer runs.
    std::optional<Millis> NextDue() const;

private:
    frontend::Pacer& Of(TimerId timer) { return pacers_[static_cast<int>(timer)]; }

    std::function<Millis()> clock_;
    std::array<frontend::Pacer, kTimerCount> pacers_;
};

}  // namespace ztx::web
