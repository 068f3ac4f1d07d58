// SPDX-License-Identifier: GPL-3.0-or-later
// The virtual clock and its timers.
#include "VirtualTimers.h"

#include <algorithm>

namespace ztx::sim {

std::optional<TimerId> VirtualTimers::NextDue(std::int64_t until) {
    const std::optional<frontend::DueTick> next = pacers_.NextDue();
    if (!next || next->at > until) return std::nullopt;
    now_ = next->at;
    return next->timer;
}

void VirtualTimers::AdvanceTo(std::int64_t until) { now_ = std::max(now_, until); }

}  // namespace ztx::sim
