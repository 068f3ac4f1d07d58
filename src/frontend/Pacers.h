// SPDX-License-Identifier: GPL-3.0-or-later
// The game's four timers paced by one rule, for front ends whose own timers
// only wake them: each timer is a Pacer, and of the ticks due the one due
// first runs first, ties (and every tick already late) in TimerId order, the
// ball first. A front end asks when to wake and runs what is due then.
#pragma once

#include <array>
#include <bitset>
#include <functional>
#include <optional>

#include "board/Platform.h"
#include "frontend/Pacer.h"

namespace ztx::frontend {

struct DueTick {
    TimerId timer;
    Millis at;  // never before now
};

class Pacers {
public:
    // `clock` reads the front end's steady clock.
    explicit Pacers(std::function<Millis()> clock) : clock_(std::move(clock)) {}
    // The other's timers on another clock, told to no one: a copy must not
    // read the clock of what it was copied from.
    Pacers(const Pacers& other, std::function<Millis()> clock)
        : clock_(std::move(clock)), pacers_(other.pacers_) {}
    Pacers(const Pacers&) = delete;
    Pacers& operator=(const Pacers&) = delete;

    Millis Now() const { return clock_(); }
    // Told which timer's pace changed (switched, held, released or ticked),
    // so that a front end can wake at the new time.
    void OnChange(std::function<void(TimerId)> changed) { changed_ = std::move(changed); }

    void Switch(TimerId timer, bool enabled, int intervalMs);
    // Holds are counted; the last release of a timer starts its fresh measure.
    void Hold(TimerId timer);
    void Release(TimerId timer);
    void HoldAll();
    void ReleaseAll();

    bool Enabled(TimerId timer) const { return Of(timer).Enabled(); }
    bool Running(TimerId timer) const { return Of(timer).Running(); }
    int Interval(TimerId timer) const { return Of(timer).Interval(); }
    // When the timer's next tick is due, if it runs; a late one is due now.
    std::optional<Millis> DueAt(TimerId timer) const;
    // The tick due first, if any timer runs.
    std::optional<DueTick> NextDue() const;

    // The timer ticks now: its next tick is measured from here.
    void Ticked(TimerId timer);
    // Runs the timer's tick if it is due by now; true when it ran.
    bool RunIfDue(TimerId timer, const std::function<void(TimerId)>& tick);
    // Runs the ticks due by now, each time the one due first, each timer
    // once at most. A tick that holds or switches timers changes what runs
    // after it.
    void RunDue(const std::function<void(TimerId)>& tick);

private:
    Pacer& Of(TimerId timer) { return pacers_[static_cast<int>(timer)]; }
    const Pacer& Of(TimerId timer) const { return pacers_[static_cast<int>(timer)]; }
    std::optional<DueTick> NextDueAmong(std::bitset<kTimerCount> leftOut) const;
    void Changed(TimerId timer) const {
        if (changed_) changed_(timer);
    }

    std::function<Millis()> clock_;
    std::function<void(TimerId)> changed_;
    std::array<Pacer, kTimerCount> pacers_;
};

// Holds the ball still while it lives, as a popup menu or a file dialog
// does, and lets the other timers run on.
class BallHold {
public:
    explicit BallHold(Pacers& pacers) : pacers_(pacers) { pacers_.Hold(TimerId::Ball); }
    ~BallHold() { pacers_.Release(TimerId::Ball); }
    BallHold(const BallHold&) = delete;
    BallHold& operator=(const BallHold&) = delete;

private:
    Pacers& pacers_;
};

}  // namespace ztx::frontend
