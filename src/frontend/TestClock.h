// SPDX-License-Identifier: GPL-3.0-or-later
// The clock timer's interval, which a test may shorten so that the clock
// runs out in seconds rather than minutes: on the desktop ZTX_CLOCK_MS names
// it, and the page passes its address's clock-ms. Unset, or not a whole
// number above 0, the game's own interval stands and nothing changes.
#pragma once

#include "board/Platform.h"

namespace ztx::frontend {

// The interval the timer runs at when the game switches it with `intervalMs`.
int PacedInterval(TimerId timer, int intervalMs);
// For a front end with no environment; 0 keeps the game's own interval.
void SetClockInterval(int ms);

}  // namespace ztx::frontend
