// SPDX-License-Identifier: GPL-3.0-or-later
// Finding copies of the cues in what a sink got, and how whole each arrived.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "WaveBytes.h"

namespace ztx::sound::test {

using Signal = std::vector<double>;  // samples on the 16-bit scale

// The samples the sink should get for a cue.
Signal AtSink(const Bytes& wave);

struct Copy {
    const char* name;
    const Signal* sound;
    std::size_t start = 0;                 // where it begins in what the sink got
    std::array<double, 4> quarterGains{};  // how loud each quarter arrived, 1 being its own level
};

// Finds the copies in order, each taken out before the next is sought; false if one is missing.
bool LocateAll(const Signal& heard, std::vector<Copy>& copies);
// The level of each quarter of `copy`, once every other copy is taken out.
void MeasureQuarters(const Signal& heard, const std::vector<Copy>& copies, Copy& copy);
// The share of the energy that the copies, each at its own level, leave unexplained.
double ResidualShare(const Signal& heard, const std::vector<Copy>& copies);

}  // namespace ztx::sound::test
