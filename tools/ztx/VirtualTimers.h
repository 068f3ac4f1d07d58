// SPDX-License-Identifier: GPL-3.0-or-later
// The game's four timers on a virtual millisecond clock, paced by the rule
// every window's timers follow; the clock moves only when told.
#pragma once

#include <cstdint>
#include <optional>

#include "board/Platform.h"
#include "frontend/Pacers.h"

namespace ztx::sim {

class VirtualTimers {
public:
    VirtualTimers() = default;
    // A planner's copy runs on a clock of its own.
    VirtualTimers(const VirtualTimers& other)
        : now_(other.now_), pacers_(other.pacers_, [this] { return now_; }) {}
    VirtualTimers& operator=(const VirtualTimers&) = delete;

    std::int64_t Now() const { return now_; }

    // A change told by the game; enabling a disabled timer starts its measure.
    void Switch(TimerId timer, bool enabled, int intervalMs) { pacers_.Switch(timer, enabled, intervalMs); }
    bool Enabled(TimerId timer) const { return pacers_.Enabled(timer); }
    // Records a tick made now.
    void MarkTick(TimerId timer) { pacers_.Ticked(timer); }

    // The timer due first, no later than `until`, with the clock moved to
    // its due time. None when nothing is due by then, and the clock stays.
    std::optional<TimerId> NextDue(std::int64_t until);
    // Moves the clock on to `until` (never back).
    void AdvanceTo(std::int64_t until);

private:
    std::int64_t now_ = 0;
    frontend::Pacers pacers_{[this] { return now_; }};
};

}  // namespace ztx::sim
