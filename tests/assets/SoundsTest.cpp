// SPDX-License-Identifier: GPL-3.0-or-later
// The two cues are plain PCM WAVE files of the stated formats and lengths, and
// sound as described: a dry tick, and a ping that peaks early and falls in pitch.
#include <gtest/gtest.h>

#include <QByteArray>

#include <cmath>
#include <cstdint>
#include <vector>

#include "AssetFiles.h"

namespace ztx::assets_test {
namespace {

// Checks the two committed cues, first by their headers and then by measuring the signal. ReadWave
// decodes the header fields through Le and returns a Wave; Samples16 turns 16-bit data into
// numbers from -1 up to 1, which Rms, Strength and CentreHz measure over a stretch. Stretches are
// sample indices with the end excluded, and 22.05 samples make a millisecond.
std::uint32_t Le(const QByteArray& b, int at, int bytes) {
    std::uint32_t v = 0;
    // Works from the last byte down, so the first ends up lowest: bytes 0x22, 0x56 give 0x5622,
    // which is 22050.
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
    return v;
}

// The zeros remain when a file is too short to read, so the callers' own checks then fail too.
struct Wave {
    int format = 0, channels = 0, rate = 0, byteRate = 0, blockAlign = 0, bits = 0;
    QByteArray data;
};

// Reads a WAVE file laid out as "RIFF", "WAVE", "fmt " (16 bytes), "data".
Wave ReadWave(const char* name) {
    const QByteArray b = FileBytes(AssetPath(name));
    Wave w;
    EXPECT_GE(b.size(), 44) << name;
    // EXPECT_GE reports but does not stop, so this return keeps the fixed offsets below within the
    // data.
    if (b.size() < 44) return w;
    EXPECT_EQ(b.mid(0, 4), "RIFF");
    // The RIFF size leaves out its own first 8 bytes and the data size the whole 44-byte header:
    // 148 data bytes make a file of 192 and a RIFF size of 184. Nothing may follow the data.
    EXPECT_EQ(Le(b, 4, 4), static_cast<std::uint32_t>(b.size() - 8));
    EXPECT_EQ(b.mid(8, 4), "WAVE");
    EXPECT_EQ(b.mid(12, 4), "fmt ");
    EXPECT_EQ(Le(b, 16, 4), 16u);
    w.format = Le(b, 20, 2);
    w.channels = Le(b, 22, 2);
    w.rate = Le(b, 24, 4);
    w.byteRate = Le(b, 28, 4);
    w.blockAlign = Le(b, 32, 2);
    w.bits = Le(b, 34, 2);
    EXPECT_EQ(b.mid(36, 4), "data");
    EXPECT_EQ(Le(b, 40, 4), static_cast<std::uint32_t>(b.size() - 44));
    w.data = b.mid(44);
    return w;
}

TEST(Sounds, Formats) {
    const struct {
        const char* name;
        int bits, dataBytes;
    } cases[] = {{"Energy.wav", 8, 148}, {"Default.wav", 16, 13522}};
    for (const auto& c : cases) {
        const Wave w = ReadWave(c.name);
        EXPECT_EQ(w.format, 1) << c.name;
        EXPECT_EQ(w.channels, 1) << c.name;
        EXPECT_EQ(w.rate, 22050) << c.name;
        EXPECT_EQ(w.bits, c.bits) << c.name;
        EXPECT_EQ(w.blockAlign, c.bits / 8) << c.name;
        EXPECT_EQ(w.byteRate, 22050 * c.bits / 8) << c.name;
        EXPECT_EQ(w.data.size(), c.dataBytes) << c.name;
    }
}

TEST(Sounds, EnergyIsASteadyLevelWithSixDips) {
    const Wave w = ReadWave("Energy.wav");
    ASSERT_EQ(w.data.size(), 148);
    // The cast matters where char is signed: 151 would otherwise read as -105.
    auto at = [&](int i) { return static_cast<unsigned char>(w.data[i]); };
    EXPECT_EQ(at(0), 151);
    EXPECT_EQ(at(147), 151);
    std::vector<int> dipStarts, dipLengths;
    for (int i = 0; i < 148; ++i) {
        // A sample is either the steady 151 or within 126 to 130.
        ASSERT_TRUE(at(i) == 151 || std::abs(at(i) - 128) <= 2) << i;
        const bool low = at(i) != 151;
        // A dip starts at a low sample that is first or follows a steady one. Its length entry is
        // added before the next line counts into it.
        if (low && (i == 0 || at(i - 1) == 151)) dipStarts.push_back(i), dipLengths.push_back(0);
        if (low) ++dipLengths.back();
    }
    ASSERT_EQ(dipStarts.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_TRUE(dipLengths[i] == 5 || dipLengths[i] == 6);
        // The first dip has no predecessor, so it gets a gap that passes.
        const int gap = i > 0 ? dipStarts[i] - dipStarts[i - 1] : 10;
        EXPECT_TRUE(gap == 10 || gap == 11) << "dip " << i;
    }
    EXPECT_NEAR(dipStarts.front() / 22.05, 1.5, 0.3) << "ms";
    EXPECT_NEAR((dipStarts.back() + dipLengths.back()) / 22.05, 4.0, 0.5) << "ms";
}

std::vector<double> Samples16(const Wave& w) {
    std::vector<double> s;
    // Needs both bytes of a sample, so an odd last byte is ignored.
    for (int i = 0; i + 1 < w.data.size(); i += 2)
        s.push_back(static_cast<std::int16_t>(Le(w.data, i, 2)) / 32768.0);
    return s;
}

// Strength of one frequency over a stretch of samples (Goertzel).
double Strength(const std::vector<double>& s, int from, int to, double hz) {
    // The recurrence's coefficient for this frequency at 22050 samples per second.
    const double k = 2 * std::cos(2 * M_PI * hz / 22050);
    double a = 0, b = 0;
    for (int i = from; i < to; ++i) {
        const double c = s[i] + k * a - b;
        b = a;
        a = c;
    }
    // Dividing by the length makes stretches of different lengths comparable; the stretch must not
    // be empty.
    return std::sqrt(a * a + b * b - k * a * b) / (to - from);
}

// The power-weighted mean frequency of a stretch: where its energy lies.
double CentreHz(const std::vector<double>& s, int from, int to) {
    double power = 0, moment = 0;
    // Scans 313 frequencies. A silent stretch would leave power at 0 and the result undefined, so
    // callers pass stretches that sound.
    for (double hz = 200; hz <= 8000; hz += 25) {
        const double v = Strength(s, from, to, hz);
        power += v * v;
        moment += v * v * hz;
    }
    return moment / power;
}

double Rms(const std::vector<double>& s, int from, int to) {
    double sum = 0;
    for (int i = from; i < to; ++i) sum += s[i] * s[i];
    return std::sqrt(sum / (to - from));
}

TEST(Sounds, DefaultIsAnEarlyPeakingPingThatFallsInPitch) {
    const std::vector<double> s = Samples16(ReadWave("Default.wav"));
    ASSERT_EQ(s.size(), 6761u);
    size_t peakAt = 0;
    for (size_t i = 0; i < s.size(); ++i)
        if (std::abs(s[i]) > std::abs(s[peakAt])) peakAt = i;
    EXPECT_NEAR(std::abs(s[peakAt]), 0.59, 0.01);
    EXPECT_GE(peakAt / 22.05, 40.0);
    EXPECT_LE(peakAt / 22.05, 60.0);
    // Cuts to a whole sample index: 290 ms is 6394.5 and gives 6394.
    const auto ms = [](double t) { return static_cast<int>(t * 22.05); };
    // Exactly zero: a single non-zero sample in the tail fails.
    EXPECT_EQ(Rms(s, ms(300), 6761), 0.0) << "silent from 300 ms";
    // Loudness is judged against the stretch from 40 to 60 ms, where the peak was just found.
    EXPECT_GT(Rms(s, ms(100), ms(120)), 0.4 * Rms(s, ms(40), ms(60))) << "still loud at 120 ms";
    EXPECT_LT(Rms(s, ms(260), ms(290)), 0.25 * Rms(s, ms(40), ms(60))) << "fades out";
    const double early = CentreHz(s, 0, ms(60));
    EXPECT_GE(early, 3000);
    EXPECT_LE(early, 4500);
    EXPECT_LT(CentreHz(s, ms(200), ms(300)), 1800) << "falls toward 1 kHz";
}

}  // namespace
}  // namespace ztx::assets_test
