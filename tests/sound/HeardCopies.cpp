// SPDX-License-Identifier: GPL-3.0-or-later
// Least-squares matching of the cues' own samples against what the sink got.
#include "HeardCopies.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "sound/WaveFile.h"

namespace ztx::sound::test {
namespace {

// Cue samples and sink samples are compared on one 16-bit scale, by sums of products rather than
// exact equality. LocateAll slides each cue over the signal, keeps the start that correlates best
// and subtracts the copy there, which uncovers a later copy that overlaps it. MeasureQuarters and
// ResidualShare rely on the starts it stores, so it has to succeed before either is called.
constexpr double kLoud = 1000;          // a sample this far from silence starts a sound
constexpr std::ptrdiff_t kRefine = 64;  // how far from that sample the best fit is sought

double Dot(const Signal& y, std::size_t at, const Signal& s, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t j = from; j < to && at + j < y.size(); ++j) sum += y[at + j] * s[j];
    return sum;
}

void Add(Signal& y, std::size_t at, const Signal& s, double gain) {
    for (std::size_t j = 0; j < s.size() && at + j < y.size(); ++j) y[at + j] += gain * s[j];
}

// Where a copy of `sound` begins in `y` at or after `from`: near the first loud sample, at the best fit.
std::optional<std::size_t> Locate(const Signal& y, std::size_t from, const Signal& sound) {
    auto loud = [](double v) { return std::abs(v) > kLoud; };
    auto first = std::find_if(y.begin() + static_cast<std::ptrdiff_t>(from), y.end(), loud);
    auto lead = std::find_if(sound.begin(), sound.end(), loud) - sound.begin();
    if (first == y.end()) return std::nullopt;
    // With a cue first loud at its sample 10 and `y` first loud at 510, the guess is 500 and
    // starts 436 to 564 are tried.
    std::ptrdiff_t guess = (first - y.begin()) - lead;
    std::size_t best = from;
    double bestFit = -1;
    for (std::ptrdiff_t at = std::max<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(from), guess - kRefine);
         at <= guess + kRefine; ++at) {
        double fit = Dot(y, static_cast<std::size_t>(at), sound, 0, sound.size());
        if (fit > bestFit) bestFit = fit, best = static_cast<std::size_t>(at);
    }
    return best;
}

}  // namespace

Signal AtSink(const Bytes& wave) {
    PcmSound sound = ReadWave(wave);
    Signal s;
    if (sound.bitsPerSample == 8) {
        // Unsigned 8-bit silence is 128, so a byte of 151 becomes 23 * 256 = 5888.
        for (std::uint8_t u : sound.data) s.push_back((u - 128) * 256.0);
    } else {
        for (std::size_t i = 0; i + 1 < sound.data.size(); i += 2)
            s.push_back(static_cast<std::int16_t>(sound.data[i] | (sound.data[i + 1] << 8)));
    }
    return s;
}

bool LocateAll(const Signal& heard, std::vector<Copy>& copies) {
    Signal rest = heard;
    std::size_t from = 0;
    for (Copy& c : copies) {
        std::optional<std::size_t> start = Locate(rest, from, *c.sound);
        if (!start) return false;
        c.start = *start;
        Add(rest, c.start, *c.sound, -1);
        // Each start is therefore later than the one before, so `copies` must be listed in playing
        // order.
        from = c.start + 1;
    }
    return true;
}

void MeasureQuarters(const Signal& heard, const std::vector<Copy>& copies, Copy& copy) {
    Signal alone = heard;
    // The copy is told apart by address, so `copy` must be an element of `copies`; a duplicate of
    // it would be subtracted as well.
    for (const Copy& other : copies)
        if (&other != &copy) Add(alone, other.start, *other.sound, -1);
    const Signal& s = *copy.sound;
    for (std::size_t q = 0; q < 4; ++q) {
        // Multiplying before dividing spreads the remainder: 6761 samples split at 1690, 3380 and
        // 5070, with none lost.
        std::size_t from = q * s.size() / 4, to = (q + 1) * s.size() / 4;
        // This is the least-squares gain: a quarter arriving at half level gives 0.5. The cue must
        // not be all zero within a quarter.
        copy.quarterGains[q] = Dot(alone, copy.start, s, from, to) / Dot(s, 0, s, from, to);
    }
}

double ResidualShare(const Signal& heard, const std::vector<Copy>& copies) {
    Signal model(heard.size(), 0.0);
    for (const Copy& c : copies) Add(model, c.start, *c.sound, 1);
    double rest = 0, whole = 0;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        rest += (heard[i] - model[i]) * (heard[i] - model[i]);
        whole += model[i] * model[i];
    }
    return rest / whole;
}

}  // namespace ztx::sound::test
