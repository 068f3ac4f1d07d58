// SPDX-License-Identifier: GPL-3.0-or-later
// Random choices, the same on every standard library.
#include "frontend/Chance.h"

#include <chrono>
#include <limits>

namespace ztx::frontend {

void Chance::SeedFromTime() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto msOfDay = std::chrono::duration_cast<std::chrono::milliseconds>(now % std::chrono::hours(24));
    generator_.seed(static_cast<std::uint32_t>(msOfDay.count()));
}

// Unbiased: draws that would favour the low values are thrown back.
int Chance::Uniform(int n) {
    if (n <= 0) return 0;
    const std::uint32_t range = static_cast<std::uint32_t>(n);
    const std::uint32_t limit =
        std::numeric_limits<std::uint32_t>::max() - std::numeric_limits<std::uint32_t>::max() % range;
    std::uint32_t v;
    do {
        v = static_cast<std::uint32_t>(generator_());
    } while (v >= limit);
    return static_cast<int>(v % range);
}

}  // namespace ztx::frontend
