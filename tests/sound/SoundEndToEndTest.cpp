// SPDX-License-Identifier: GPL-3.0-or-later
// Through OpenAL Soft into a private PulseAudio server, every cue reaches the sink whole, at its
// full level from its first sample to its last; overlapping pings both sound to their end; the
// cues are silent while the game is inactive; and without any output every play is
// quietly silent, with nothing written to stderr.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "ui/sound/OpenAlDevice.h"
#include "CueSounds.h"
#include "HeardCopies.h"
#include "PrivatePulse.h"

namespace ztx::sound::test {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kQuiet = kSinkRate / 2;
constexpr auto kHearLimit = 20s;  // bounds a wait, not a timing: the machine may be slow

double Ms(std::size_t samples) { return 1000.0 * static_cast<double>(samples) / kSinkRate; }

class SoundEndToEnd : public ::testing::Test {
protected:
    SoundEndToEnd() : server_(dir_.Path()), sink_(server_.SinkPipe()) {
        UsePrivateServer();
        cues_ = OpenDefaultCues();
        cues_->AddCue("Energy", energy_);
        cues_->AddCue("Default", ping_);
    }

    // OpenAL Soft is sent to the private server only, at the sink's rate and layout in float with
    // no limiter, so what the sink gets should be the cues' own samples. A deep buffer keeps a
    // busy machine from starving the stream.
    void UsePrivateServer() {
        std::filesystem::path conf = dir_.Path() / "alsoft.conf";
        std::ofstream(conf) << "[general]\ndrivers = pulse\nfrequency = " << kSinkRate
                            << "\nchannels = mono\nsample-type = float32\noutput-limiter = false\n"
                            << "period_size = 512\nperiods = 8\n";
        setenv("ALSOFT_CONF", conf.c_str(), 1);
        setenv("ALSOFT_DRIVERS", "pulse", 1);
        setenv("PULSE_SERVER", server_.Address().c_str(), 1);
    }

    // Plays, then waits for the sound to reach the sink and die away.
    template <typename Play>
    bool Hear(Play play) {
        std::size_t from = sink_.Size();
        play();
        return sink_.WaitForSoundThenQuiet(from, kQuiet, kHearLimit);
    }

    // Locates the copies in all the sink got and checks each arrived whole and at its own level.
    void ExpectWhole(std::vector<Copy>& copies) {
        cues_.reset();
        Signal heard;
        for (float v : sink_.Samples()) heard.push_back(v * 32768.0);
        ASSERT_TRUE(LocateAll(heard, copies)) << "a cue was not heard";
        for (Copy& c : copies) {
            MeasureQuarters(heard, copies, c);
            std::printf("%-8s at %8.1f ms, %4zu samples, quarter levels %.3f %.3f %.3f %.3f\n", c.name,
                        Ms(c.start), c.sound->size(), c.quarterGains[0], c.quarterGains[1], c.quarterGains[2],
                        c.quarterGains[3]);
            for (double g : c.quarterGains)
                EXPECT_NEAR(g, 1.0, 0.05) << c.name << " at " << Ms(c.start) << " ms";
        }
        double residual = ResidualShare(heard, copies);
        std::printf("left unexplained: %.1e of the energy, in %zu samples captured\n", residual,
                    heard.size());
        EXPECT_LT(residual, 0.01);
    }

    TempDir dir_;
    PrivatePulseServer server_;
    SinkCapture sink_;
    const Bytes energy_ = EnergyWave();
    const Bytes ping_ = DefaultWave();
    const Signal tick_ = AtSink(energy_);
    const Signal pinged_ = AtSink(ping_);
    std::unique_ptr<SoundCues> cues_;
};

TEST_F(SoundEndToEnd, EveryCueReachesTheSinkWhole) {
    ASSERT_TRUE(Hear([&] { cues_->Play("Energy"); })) << "nothing reached the sink\n" << server_.Log();
    ASSERT_TRUE(Hear([&] { cues_->Play("Default"); }));
    ASSERT_TRUE(Hear([&] {
        cues_->Play("Default");
        std::this_thread::sleep_for(120ms);  // well inside the first ping's 307 ms
        cues_->Play("Default");
    }));
    std::vector<Copy> copies{
        {"Energy", &tick_}, {"Default", &pinged_}, {"Default", &pinged_}, {"Default", &pinged_}};
    ExpectWhole(copies);
    std::size_t lag = copies[3].start - copies[2].start;
    std::printf("overlap: second ping began %.1f ms after the first\n", Ms(lag));
    EXPECT_LT(lag, pinged_.size()) << "the two pings did not overlap";
}

TEST_F(SoundEndToEnd, InactiveIsSilentUntilActiveAgain) {
    cues_->SetActive(false);
    std::size_t from = sink_.Size();
    cues_->Play("Default");
    // Long enough for the ping and every buffer on its way to have passed through the sink.
    ASSERT_TRUE(sink_.WaitForSize(from + 2 * kSinkRate, kHearLimit));
    std::vector<float> muted = sink_.Samples();
    EXPECT_TRUE(std::all_of(muted.begin() + static_cast<std::ptrdiff_t>(from), muted.end(), IsSilent));

    cues_->SetActive(true);
    ASSERT_TRUE(Hear([&] { cues_->Play("Default"); }));
    std::vector<Copy> copies{{"Default", &pinged_}};
    ExpectWhole(copies);
}

TEST(SoundWithoutOutput, EveryPlayIsQuietlySilent) {
    setenv("ALSOFT_DRIVERS", "no-such-output", 1);
    auto cues = OpenDefaultCues();
    cues->AddCue("Default", DefaultWave());
    EXPECT_NO_THROW(cues->Play("Default"));
    EXPECT_NO_THROW(cues->SetActive(false));
}

TEST(SoundWithoutOutput, FailingToOpenTheOutputWritesNothing) {
    // The ALSA backend on a card that is not there: both ALSA and OpenAL would report it.
    setenv("ALSOFT_DRIVERS", "alsa", 1);
    setenv("ALSA_CARD", "no-such-card", 1);
    ::testing::internal::CaptureStderr();
    auto cues = OpenDefaultCues();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_NO_THROW(cues->SetActive(false));
}

}  // namespace
}  // namespace ztx::sound::test
