// SPDX-License-Identifier: GPL-3.0-or-later
// The ball's tick log.
#include "frontend/TickLog.h"

#include <chrono>
#include <cstdio>

namespace ztx::frontend {

void LogTick([[maybe_unused]] TimerId timer) {
#ifdef ZTX_TICK_LOG
    if (timer != TimerId::Ball) return;
#ifdef __EMSCRIPTEN__
    // A console line, whose time the browser notes.
    std::puts("ztx-tick");
#else
    // The steady clock's time in nanoseconds, on stderr.
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::fprintf(stderr, "ztx-tick %lld\n",
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stderr);
#endif
#endif
}

}  // namespace ztx::frontend
