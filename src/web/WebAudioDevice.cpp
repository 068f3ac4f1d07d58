// SPDX-License-Identifier: GPL-3.0-or-later
// The audio device on Web Audio, through js/library.js.
#include "web/WebAudioDevice.h"

#include <vector>

extern "C" {
// A negative result means the sound was not loaded, and LoadSound turns it into nullopt.
int js_audio_load(const float* samples, int count, int sampleRate);
int js_audio_add_voice(int sound);
int js_audio_is_playing(int voice);
void js_audio_play(int voice);
void js_audio_mute(int muted);
}

namespace ztx::web {

namespace {

// Web Audio takes samples as floats from -1 to 1.
std::vector<float> Samples(const sound::PcmSound& sound) {
    std::vector<float> samples;
    if (sound.bitsPerSample == 8) {
        // Eight-bit samples are unsigned around 128: 0 becomes -1, 128 becomes 0 and 255 becomes
        // about 0.992.
        for (const std::uint8_t byte : sound.data) samples.push_back((static_cast<int>(byte) - 128) / 128.0f);
    } else {
        // Any other depth is read as 16-bit, low byte first: bytes 00 80 make -32768, which
        // becomes -1. Testing i + 1 drops an odd last byte and copes with empty data.
        for (std::size_t i = 0; i + 1 < sound.data.size(); i += 2) {
            const auto value = static_cast<std::int16_t>(sound.data[i] | (sound.data[i + 1] << 8));
            samples.push_back(value / 32768.0f);
        }
    }
    return samples;
}

class WebAudioDevice : public sound::AudioDevice {
public:
    std::optional<sound::SoundId> LoadSound(const sound::PcmSound& sound) override {
        const std::vector<float> samples = Samples(sound);
        // The count is in samples, not bytes. The floats are freed when this method returns, so
        // the page must copy them during the call.
        const int id = js_audio_load(samples.data(), static_cast<int>(samples.size()), sound.sampleRate);
        if (id < 0) return std::nullopt;
        return static_cast<sound::SoundId>(id);
    }
    std::optional<sound::VoiceId> AddVoice(sound::SoundId sound) override {
        return static_cast<sound::VoiceId>(js_audio_add_voice(static_cast<int>(sound)));
    }
    bool IsPlaying(sound::VoiceId voice) override {
        return js_audio_is_playing(static_cast<int>(voice)) != 0;
    }
    void PlayFromStart(sound::VoiceId voice) override { js_audio_play(static_cast<int>(voice)); }
    void SetMuted(bool muted) override { js_audio_mute(muted); }
};

}  // namespace

// Never null: nothing is opened at this point that could fail.
std::unique_ptr<sound::AudioDevice> OpenWebAudioDevice() { return std::make_unique<WebAudioDevice>(); }

}  // namespace ztx::web
