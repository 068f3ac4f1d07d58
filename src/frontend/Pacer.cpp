// SPDX-License-Identifier: GPL-3.0-or-later
// When a timer of the game is due.
#include "frontend/Pacer.h"

#include <algorithm>

namespace ztx::frontend {

void Pacer::Switch(bool enabled, int intervalMs, Millis now) {
    if (enabled && !enabled_) measureStart_ = now;
    enabled_ = enabled;
    interval_ = std::max(1, intervalMs);  // a zero interval would spin
}

void Pacer::Release(Millis now) {
    if (holds_ == 0) return;
    if (--holds_ == 0) measureStart_ = now;
}

std::optional<Millis> Pacer::DueAt() const {
    if (!Running()) return std::nullopt;
    // A new interval counts from the last tick, never from now.
    return measureStart_ + interval_;
}

}  // namespace ztx::frontend
