// SPDX-License-Identifier: GPL-3.0-or-later
// The two sound cues as RIFF WAVE files: the pill's tick and the deflector's ping.
#include "Assets.h"
#include "Raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace ztx::assetgen {
namespace {

constexpr int kRate = 22050;

void PutU16(QByteArray& out, std::uint16_t v) {
    out.append(static_cast<char>(v & 0xff));
    out.append(static_cast<char>(v >> 8));
}

void PutU32(QByteArray& out, std::uint32_t v) {
    PutU16(out, static_cast<std::uint16_t>(v & 0xffff));
    PutU16(out, static_cast<std::uint16_t>(v >> 16));
}

// A mono PCM file: "RIFF", "WAVE", a "fmt " chunk and a "data" chunk.
QByteArray Wave(int bitsPerSample, const QByteArray& data) {
    const int bytesPerSample = bitsPerSample / 8;
    QByteArray out;
    out.append("RIFF");
    PutU32(out, static_cast<std::uint32_t>(36 + data.size()));
    out.append("WAVE");
    out.append("fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, kRate);
    PutU32(out, static_cast<std::uint32_t>(kRate * bytesPerSample));
    PutU16(out, static_cast<std::uint16_t>(bytesPerSample));
    PutU16(out, static_cast<std::uint16_t>(bitsPerSample));
    out.append("data");
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    out.append(data);
    return out;
}

// Rises smoothly to its peak at 50 ms, holds loud to 120 ms, then fades to
// nothing at 300 ms.
double PingEnvelope(double t) {
    if (t < 0.05) return std::pow(std::sin(t / 0.05 * M_PI / 2), 2);
    if (t < 0.12) return 1 - 0.2 * (t - 0.05) / 0.07;
    if (t < 0.30) return 0.8 * std::pow(std::cos((t - 0.12) / 0.18 * M_PI / 2), 2);
    return 0;
}

struct Partial {
    double startHz;  // pitch at the strike
    double glide;    // share of the pitch lost as it rings
    double level;
    double decay;  // seconds for the level to fall to 1/e
};

// Bright inharmonic partials between 3 and 4.5 kHz that glide down toward
// 1 kHz as they die away, over a lower pair near 1 kHz that rings on. Close
// twins of the two highest beat against them, as a struck plate shimmers.
constexpr std::array<Partial, 8> kPartials = {{{4380, 0.65, 0.55, 0.14},
                                               {4411, 0.65, 0.30, 0.13},
                                               {3720, 0.62, 0.80, 0.15},
                                               {3746, 0.62, 0.40, 0.14},
                                               {3140, 0.60, 0.70, 0.16},
                                               {2230, 0.40, 0.15, 0.18},
                                               {1390, 0.15, 0.18, 0.30},
                                               {1040, 0.05, 0.30, 0.60}}};
constexpr int kPingSamples = 6761;

// The pitch falls slowly at first and faster as the sound fades.
double PitchAt(const Partial& p, double t) { return p.startHz * (1 - p.glide * std::pow(t / 0.3, 1.5)); }

std::vector<double> Ping(std::uint32_t seed) {
    Rng rng(seed);
    std::vector<double> phase(kPartials.size());
    for (double& ph : phase) ph = rng.Between(0, 2 * M_PI);
    std::vector<double> wave(kPingSamples);
    for (int n = 0; n < kPingSamples; ++n) {
        const double t = double(n) / kRate;
        double sum = 0;
        for (size_t i = 0; i < kPartials.size(); ++i) {
            const Partial& p = kPartials[i];
            sum += p.level * std::exp(-t / p.decay) * std::sin(phase[i]);
            phase[i] += 2 * M_PI * PitchAt(p, t) / kRate;
        }
        wave[n] = sum * PingEnvelope(t);
    }
    return wave;
}

// Seconds from the start to the loudest sample.
double LoudestAt(const std::vector<double>& wave) {
    size_t best = 0;
    for (size_t i = 0; i < wave.size(); ++i)
        if (std::abs(wave[i]) > std::abs(wave[best])) best = i;
    return double(best) / kRate;
}

}  // namespace

QByteArray MakeEnergyWave() {
    // A steady level 23 above silence, with six short dips to silence: a
    // dry burst near 2 kHz between about 1.5 and 4 ms.
    QByteArray data(148, static_cast<char>(151));
    const std::array<int, 6> dipStart = {33, 44, 54, 65, 75, 86};
    for (size_t i = 0; i < dipStart.size(); ++i) {
        const int length = i % 2 == 0 ? 6 : 5;
        for (int k = 0; k < length; ++k) data[dipStart[i] + k] = static_cast<char>(128);
    }
    return Wave(8, data);
}

QByteArray MakeDefaultWave() {
    // Each seed gives the partials other starting phases; the first whose
    // loudest instant falls between 45 and 55 ms is taken.
    auto peaksOnTime = [](const std::vector<double>& w) {
        const double at = LoudestAt(w);
        return at >= 0.045 && at <= 0.055;
    };
    std::vector<double> wave = Ping(1);
    for (std::uint32_t seed = 2; seed <= 256 && !peaksOnTime(wave); ++seed) wave = Ping(seed);
    double peak = 0;
    for (double v : wave) peak = std::max(peak, std::abs(v));
    const double gain = 0.59 * 32767 / peak;
    QByteArray data;
    for (double v : wave) {
        const auto s = static_cast<std::int16_t>(std::lround(v * gain));
        PutU16(data, static_cast<std::uint16_t>(s));
    }
    return Wave(16, data);
}

}  // namespace ztx::assetgen
