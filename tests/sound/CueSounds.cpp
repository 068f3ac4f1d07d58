// SPDX-License-Identifier: GPL-3.0-or-later
// Equivalents of the two cues, made from their descriptions, for when the shipped files are not there.
#include "CueSounds.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>

namespace ztx::sound::test {
namespace {

constexpr int kRate = 22050;

Bytes Shipped(const char* name) {
    std::ifstream in(std::filesystem::path(ZTX_ASSETS_DIR) / name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// A steady level 23 above silence with six short dips, about 2 kHz, from 1.5 ms to 4 ms.
Bytes MadeTick() {
    Bytes data(148, 151);
    for (int dip = 0; dip < 6; ++dip)
        for (int i = 0; i < 5; ++i) data[static_cast<std::size_t>(33 + dip * 21 / 2 + i)] = 128;
    return data;
}

// Rises to 59 % by 50 ms, holds to 120 ms, fades out by 300 ms, falling from 3.7 kHz to 1 kHz.
std::vector<std::int16_t> MadePing() {
    const double pi = std::numbers::pi;
    std::vector<std::int16_t> samples(6761);
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double envelope = t < 0.05   ? std::sin(pi / 2 * t / 0.05)
                          : t < 0.12 ? 1.0
                          : t < 0.30 ? std::pow(std::cos(pi / 2 * (t - 0.12) / 0.18), 2)
                                     : 0.0;
        phase += 2 * pi * (1000 + 2700 * std::exp(-t / 0.08)) / kRate;
        double tone = (std::sin(phase) + 0.35 * std::sin(2.76 * phase)) / 1.35;
        samples[i] = static_cast<std::int16_t>(std::lround(0.59 * 32767 * envelope * tone));
    }
    return samples;
}

}  // namespace

Bytes EnergyWave() {
    Bytes shipped = Shipped("Energy.wav");
    return shipped.empty() ? MonoWave(8, kRate, MadeTick()) : shipped;
}

Bytes DefaultWave() {
    Bytes shipped = Shipped("Default.wav");
    return shipped.empty() ? MonoWave(16, kRate, Mono16(MadePing())) : shipped;
}

}  // namespace ztx::sound::test
