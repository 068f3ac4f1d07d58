// SPDX-License-Identifier: GPL-3.0-or-later
// An audio device that only records: which masters and voices were made, and which voices sound.
#pragma once

#include <cstddef>
#include <vector>

#include "sound/AudioDevice.h"

namespace ztx::sound::test {

struct FakeAudio {
    struct Voice {
        SoundId master;
        bool playing = false;
        int starts = 0;
    };
    std::vector<PcmSound> masters;
    std::vector<Voice> voices;
    bool muted = false;
    bool refuseSounds = false;      // as a device that cannot take the data
    std::size_t voiceLimit = 1000;  // as a device out of sources

    void Finish(VoiceId v) { voices.at(v).playing = false; }
};

class FakeAudioDevice : public AudioDevice {
public:
    explicit FakeAudioDevice(FakeAudio& audio) : audio_(audio) {}

    std::optional<SoundId> LoadSound(const PcmSound& sound) override {
        if (audio_.refuseSounds) return std::nullopt;
        audio_.masters.push_back(sound);
        return static_cast<SoundId>(audio_.masters.size() - 1);
    }
    std::optional<VoiceId> AddVoice(SoundId sound) override {
        if (audio_.voices.size() >= audio_.voiceLimit) return std::nullopt;
        audio_.voices.push_back({sound});
        return static_cast<VoiceId>(audio_.voices.size() - 1);
    }
    bool IsPlaying(VoiceId voice) override { return audio_.voices.at(voice).playing; }
    void PlayFromStart(VoiceId voice) override {
        audio_.voices.at(voice).playing = true;
        ++audio_.voices.at(voice).starts;
    }
    void SetMuted(bool muted) override { audio_.muted = muted; }

private:
    FakeAudio& audio_;
};

}  // namespace ztx::sound::test
