// SPDX-License-Identifier: GPL-3.0-or-later
// The one generator of random choices: std::mt19937, whose sequence the
// standard fixes, with a uniform draw of our own, since the standard's
// distributions differ between libraries. So one seed gives one game on
// every platform.
#pragma once

#include <cstdint>
#include <random>

namespace ztx::frontend {

class Chance {
public:
    explicit Chance(std::uint32_t seed = std::mt19937::default_seed) : generator_(seed) {}

    void Seed(std::uint32_t seed) { generator_.seed(seed); }
    // Seeded from the time of day, in milliseconds.
    void SeedFromTime();
    // A uniform integer from 0 to n - 1; 0 when n is not positive.
    int Uniform(int n);

private:
    std::mt19937 generator_;
};

}  // namespace ztx::frontend
