// SPDX-License-Identifier: GPL-3.0-or-later
// The test's clock interval, read from the environment once.
#include "frontend/TestClock.h"

#include <cstdlib>

namespace ztx::frontend {

namespace {

int FromText(const char* text) {
    if (!text || !*text) return 0;
    char* end = nullptr;
    const long ms = std::strtol(text, &end, 10);
    return *end == '\0' && ms > 0 && ms <= 1000000 ? static_cast<int>(ms) : 0;
}

int& ClockMs() {
    static int ms = FromText(std::getenv("ZTX_CLOCK_MS"));
    return ms;
}

}  // namespace

int PacedInterval(TimerId timer, int intervalMs) {
    return timer == TimerId::Clock && ClockMs() > 0 ? ClockMs() : intervalMs;
}

void SetClockInterval(int ms) { ClockMs() = ms > 0 ? ms : 0; }

}  // namespace ztx::frontend
