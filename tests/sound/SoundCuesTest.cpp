// SPDX-License-Identifier: GPL-3.0-or-later
// A play takes the cue's first idle voice or adds one sharing the cue's master, never cuts
// another short, never fails for want of a device, and names are found ignoring case.
#include <gtest/gtest.h>

#include <memory>

#include "board/Failure.h"
#include "sound/SoundCues.h"
#include "FakeAudioDevice.h"
#include "WaveBytes.h"

namespace ztx::sound::test {
namespace {

// These tests drive SoundCues through a fake device and judge it by what that device recorded. The
// record belongs to the test rather than the device, so it stays readable after the device is
// handed over, and a test can change it to end a voice or impose a limit. A fake voice plays until
// Finish is called, so overlaps depend on no clock.
const Bytes kTick = MonoWave(8, 22050, {128, 151, 151, 128});
const Bytes kPing = MonoWave(16, 22050, Mono16({0, 9000, -9000, 0}));

class SoundCuesTest : public ::testing::Test {
protected:
    // Kept apart from construction so that a test can set the fake's limits first. The order of
    // adding fixes the master ids: Energy is 0 and Default is 1.
    void Open() {
        cues_ = std::make_unique<SoundCues>(std::make_unique<FakeAudioDevice>(audio_));
        cues_->AddCue("Energy", kTick);
        cues_->AddCue("Default", kPing);
    }
    std::vector<int> Starts() const {
        std::vector<int> starts;
        for (const auto& v : audio_.voices) starts.push_back(v.starts);
        return starts;
    }

    // Declared before cues_ so that it is destroyed after the device that holds a reference to it.
    FakeAudio audio_;
    std::unique_ptr<SoundCues> cues_;
};

TEST_F(SoundCuesTest, OverlappingPlaysEachGetAVoiceOnTheCuesMaster) {
    Open();
    ASSERT_EQ(audio_.masters.size(), 2u);
    EXPECT_EQ(audio_.masters[1].bitsPerSample, 16);
    EXPECT_EQ(audio_.masters[1].data, ReadWave(kPing).data);

    cues_->Play("Default");
    cues_->Play("Default");
    ASSERT_EQ(audio_.voices.size(), 2u);
    EXPECT_EQ(Starts(), (std::vector<int>{1, 1}));  // the first play sounds on, not restarted
    for (const auto& v : audio_.voices) EXPECT_EQ(v.master, 1u);

    cues_->Play("Energy");  // another cue's busy voices are not its own
    ASSERT_EQ(audio_.voices.size(), 3u);
    EXPECT_EQ(audio_.voices[2].master, 0u);
}

TEST_F(SoundCuesTest, TakesTheFirstIdleVoiceBeforeAddingOne) {
    Open();
    for (int i = 0; i < 3; ++i) cues_->Play("Default");
    // Voice 2 ends before voice 0, yet 0 is reused first: position decides, not the order of
    // finishing. The next play takes 2, and the third finds none idle and adds a fourth voice.
    audio_.Finish(2);
    audio_.Finish(0);
    cues_->Play("Default");
    EXPECT_EQ(Starts(), (std::vector<int>{2, 1, 1}));
    cues_->Play("Default");
    EXPECT_EQ(Starts(), (std::vector<int>{2, 1, 2}));
    cues_->Play("Default");
    EXPECT_EQ(Starts(), (std::vector<int>{2, 1, 2, 1}));
}

TEST_F(SoundCuesTest, WithNoVoiceToSpareThePlayIsDroppedNotCutting) {
    audio_.voiceLimit = 1;
    Open();
    cues_->Play("Default");
    EXPECT_NO_THROW(cues_->Play("Default"));
    // One voice started once: the second play neither restarted it nor added another.
    EXPECT_EQ(Starts(), (std::vector<int>{1}));
}

TEST_F(SoundCuesTest, ACueTheDeviceCannotTakeIsSilentWithoutFailing) {
    // Must come before Open, because masters are loaded when cues are added, not when they are
    // played.
    audio_.refuseSounds = true;
    Open();
    EXPECT_NO_THROW(cues_->Play("Energy"));
    EXPECT_NO_THROW(cues_->Play("Energy"));
    EXPECT_TRUE(audio_.voices.empty());
}

TEST_F(SoundCuesTest, InactiveMutesAndActiveUnmutes) {
    Open();
    cues_->SetActive(false);
    EXPECT_TRUE(audio_.muted);
    cues_->SetActive(true);
    EXPECT_FALSE(audio_.muted);
}

TEST(SoundCues, NamesAreFoundIgnoringCaseWhetherOrNotADeviceIsOpen) {
    FakeAudio audio;
    SoundCues open(std::make_unique<FakeAudioDevice>(audio));
    // A null device stands for an output that could not be opened.
    SoundCues closed(nullptr);
    for (SoundCues* cues : {&open, &closed}) {
        cues->AddCue("Energy", kTick);
        EXPECT_NO_THROW(cues->Play("energy"));
        EXPECT_NO_THROW(cues->Play("ENERGY"));
        try {
            // A prefix of a real name, so a lookup by partial match would be caught. The message
            // must repeat the name as it was asked for.
            cues->Play("Energ");
            ADD_FAILURE() << "an unknown name played";
        } catch (const Failure& f) {
            EXPECT_STREQ(f.what(), "Wave 'Energ' not found");
        }
    }
    // Both voices come from the open device: "energy" was still sounding when "ENERGY" played, so
    // a second was added.
    EXPECT_EQ(audio.voices.size(), 2u);
}

TEST(SoundCues, AClosedDeviceMakesEveryPlayANoOp) {
    SoundCues cues(nullptr);
    cues.AddCue("Default", kPing);
    EXPECT_NO_THROW(cues.Play("Default"));
    EXPECT_NO_THROW(cues.SetActive(false));
    EXPECT_NO_THROW(cues.Play("Default"));
}

TEST(SoundCues, BadWaveDataIsRefusedAndNotListed) {
    SoundCues cues(nullptr);
    // The data ends right after the RIFF mark, so there is no format or sample chunk to read.
    EXPECT_THROW(cues.AddCue("Energy", {'R', 'I', 'F', 'F'}), Failure);
    // An unknown name throws even without a device, so this shows that the refused cue left no
    // entry behind.
    EXPECT_THROW(cues.Play("Energy"), Failure);
}

}  // namespace
}  // namespace ztx::sound::test
