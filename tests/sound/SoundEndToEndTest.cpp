// Through OpenAL Soft into a private PulseAudio server, every cue reaches the sink whole, at its
// full level from its first sample to its last, and two overlapping pings both sound to their end.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>

#include "ui/sound/SoundCues.h"
#include "CueSounds.h"
#include "PrivatePulse.h"

namespace ztx::sound::test {
namespace {

using namespace std::chrono_literals;
using Signal = std::vector<double>;

constexpr double kLoud = 1000;          // a sample this far from silence starts a sound
constexpr std::ptrdiff_t kRefine = 64;  // how far from that sample the best fit is sought
constexpr std::size_t kQuiet = kSinkRate / 2;
constexpr auto kHearLimit = 20s;        // bounds a wait, not a timing: the machine may be slow

// OpenAL Soft is sent to the private server only, at the sink's rate and layout in float with no
// limiter, so what the sink gets should be the cues' own samples. A deep buffer keeps a busy
// machine from starving the stream.
void UsePrivateServer(const PrivatePulseServer& server, const std::filesystem::path& dir) {
    std::filesystem::path conf = dir / "alsoft.conf";
    std::ofstream(conf) << "[general]\ndrivers = pulse\nfrequency = " << kSinkRate
                        << "\nchannels = mono\nsample-type = float32\noutput-limiter = false\n"
                        << "period_size = 512\nperiods = 8\n";
    setenv("ALSOFT_CONF", conf.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "pulse", 1);
    setenv("PULSE_SERVER", server.Address().c_str(), 1);
}

// The samples the sink should get for a cue, on the 16-bit scale.
Signal AtSink(const Bytes& wave) {
    PcmSound sound = ReadWave(wave);
    Signal s;
    if (sound.bitsPerSample == 8) {
        for (std::uint8_t u : sound.data) s.push_back((u - 128) * 256.0);
    } else {
        for (std::size_t i = 0; i + 1 < sound.data.size(); i += 2)
            s.push_back(static_cast<std::int16_t>(sound.data[i] | (sound.data[i + 1] << 8)));
    }
    return s;
}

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

struct Copy {
    const char* name;
    const Signal* sound;
    std::size_t start = 0;
    std::array<double, 4> quarterGains{};  // how loud each quarter arrived, 1 being its own level
};

// Finds the copies one after another, each taken out before the next is sought.
bool LocateAll(const Signal& heard, std::vector<Copy>& copies) {
    Signal rest = heard;
    std::size_t from = 0;
    for (Copy& c : copies) {
        std::optional<std::size_t> start = Locate(rest, from, *c.sound);
        if (!start) return false;
        c.start = *start;
        Add(rest, c.start, *c.sound, -1);
        from = c.start + 1;
    }
    return true;
}

// The level of each quarter of `copy` in what the sink got, once every other copy is taken out.
void MeasureQuarters(const Signal& heard, const std::vector<Copy>& copies, Copy& copy) {
    Signal alone = heard;
    for (const Copy& other : copies)
        if (&other != &copy) Add(alone, other.start, *other.sound, -1);
    const Signal& s = *copy.sound;
    for (std::size_t q = 0; q < 4; ++q) {
        std::size_t from = q * s.size() / 4, to = (q + 1) * s.size() / 4;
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

double Ms(std::size_t samples) { return 1000.0 * static_cast<double>(samples) / kSinkRate; }

TEST(SoundEndToEnd, EveryCueReachesTheSinkWhole) {
    TempDir dir;
    PrivatePulseServer server(dir.Path());
    SinkCapture sink(server.SinkPipe());
    UsePrivateServer(server, dir.Path());

    const Bytes energy = EnergyWave(), ping = DefaultWave();
    auto cues = SoundCues::OpenDefault();
    cues->AddCue("Energy", energy);
    cues->AddCue("Default", ping);
    auto hear = [&](auto play) {
        std::size_t from = sink.Size();
        play();
        return sink.WaitForSoundThenQuiet(from, kQuiet, kHearLimit);
    };
    ASSERT_TRUE(hear([&] { cues->Play("Energy"); })) << "nothing reached the sink\n" << server.Log();
    ASSERT_TRUE(hear([&] { cues->Play("Default"); }));
    ASSERT_TRUE(hear([&] {
        cues->Play("Default");
        std::this_thread::sleep_for(120ms);  // well inside the first ping's 307 ms
        cues->Play("Default");
    }));
    cues.reset();

    Signal heard;
    for (float v : sink.Samples()) heard.push_back(v * 32768.0);
    const Signal tick = AtSink(energy), pinged = AtSink(ping);
    std::vector<Copy> copies{{"Energy", &tick}, {"Default", &pinged}, {"Default", &pinged}, {"Default", &pinged}};
    ASSERT_TRUE(LocateAll(heard, copies)) << "a cue was not heard";
    for (Copy& c : copies) {
        MeasureQuarters(heard, copies, c);
        std::printf("%-8s at %8.1f ms, %4zu samples, quarter levels %.3f %.3f %.3f %.3f\n", c.name, Ms(c.start),
                    c.sound->size(), c.quarterGains[0], c.quarterGains[1], c.quarterGains[2], c.quarterGains[3]);
        for (double g : c.quarterGains) EXPECT_NEAR(g, 1.0, 0.05) << c.name << " at " << Ms(c.start) << " ms";
    }
    std::size_t lag = copies[3].start - copies[2].start;
    std::printf("overlap: second ping began %.1f ms after the first\n", Ms(lag));
    EXPECT_LT(lag, pinged.size()) << "the two pings did not overlap";
    double residual = ResidualShare(heard, copies);
    std::printf("left unexplained: %.1e of the energy, in %zu samples captured\n", residual, heard.size());
    EXPECT_LT(residual, 0.01);
}

}  // namespace
}  // namespace ztx::sound::test
