// SPDX-License-Identifier: GPL-3.0-or-later
// The game's four timers on a virtual millisecond clock: a timer is due when
// its interval has passed since its last tick or its enabling, and no tick is
// ever made up.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "board/Platform.h"

namespace ztx::sim {

class VirtualTimers {
public:
    std::int64_t Now() const { return now_; }

    // A change told by the game; enabling a disabled timer starts its measure.
    void Switch(TimerId timer, bool enabled, int intervalMs);
    bool Enabled(TimerId timer) const { return At(timer).enabled; }
    // Records a tick made now.
    void MarkTick(TimerId timer) { At(timer).mark = now_; }

    // The enabled timer due first, no later than `until`, with the clock
    // moved to its due time; ties go in TimerId order. None when nothing is
    // due by then, and the clock stays.
    std::optional<TimerId> NextDue(std::int64_t until);
    // Moves the clock on to `until` (never back).
    void AdvanceTo(std::int64_t until);

private:
    struct State {
        bool enabled = false;
        int interval = 1;
        std::int64_t mark = 0;
    };
    State& At(TimerId timer) { return timers_[static_cast<int>(timer)]; }
    const State& At(TimerId timer) const { return timers_[static_cast<int>(timer)]; }

    std::int64_t now_ = 0;
    std::array<State, kTimerCount> timers_{};
};

}  // namespace ztx::sim
