// SPDX-License-Identifier: GPL-3.0-or-later
// When a timer of the game is due, for front ends whose own timers only wake
// them: ticks come at least the interval apart, a late tick is not made up,
// switching on starts a fresh measure, and the timer can be held still (a
// popup menu or a file dialog holds the ball) without losing its setting.
#pragma once

#include <cstdint>
#include <optional>

namespace ztx::frontend {

// Milliseconds on the front end's steady clock.
using Millis = std::int64_t;

class Pacer {
public:
    void Switch(bool enabled, int intervalMs, Millis now);
    // Holds are counted; the last release starts a fresh measure.
    void Hold() { ++holds_; }
    void Release(Millis now);

    bool Enabled() const { return enabled_; }
    bool Running() const { return enabled_ && holds_ == 0; }
    int Interval() const { return interval_; }
    // When the next tick is due, if the timer runs.
    std::optional<Millis> DueAt() const;
    // The tick due now has run; the next is measured from now.
    void Ticked(Millis now) { measureStart_ = now; }

private:
    Millis measureStart_ = 0;
    bool enabled_ = false;
    int interval_ = 1;
    int holds_ = 0;
};

}  // namespace ztx::frontend
