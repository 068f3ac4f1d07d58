// SPDX-License-Identifier: GPL-3.0-or-later
// The audio device on winmm's waveOut.
#include "win32/WaveOutDevice.h"

#include <windows.h>
#include <mmsystem.h>

#include <memory>
#include <vector>

namespace ztx::win32 {

namespace {

WAVEFORMATEX FormatOf(const sound::PcmSound& sound) {
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = 1;
    format.nSamplesPerSec = static_cast<DWORD>(sound.sampleRate);
    format.wBitsPerSample = static_cast<WORD>(sound.bitsPerSample);
    format.nBlockAlign = static_cast<WORD>(sound.bitsPerSample / 8);
    format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
    return format;
}

class WaveOutDevice : public sound::AudioDevice {
public:
    ~WaveOutDevice() override {
        for (const std::unique_ptr<Voice>& voice : voices_) {
            waveOutReset(voice->stream);
            waveOutUnprepareHeader(voice->stream, &voice->header, sizeof voice->header);
            waveOutClose(voice->stream);
        }
    }

    std::optional<sound::SoundId> LoadSound(const sound::PcmSound& cue) override {
        const sound::PcmSound sound = sound::SixteenBit(cue);
        // Asks whether the output plays this format, without opening it.
        WAVEFORMATEX format = FormatOf(sound);
        if (sound.data.empty() ||
            waveOutOpen(nullptr, WAVE_MAPPER, &format, 0, 0, WAVE_FORMAT_QUERY) != MMSYSERR_NOERROR)
            return std::nullopt;
        masters_.push_back(std::make_unique<Master>(Master{format, sound.data}));
        return static_cast<sound::SoundId>(masters_.size() - 1);
    }

    std::optional<sound::VoiceId> AddVoice(sound::SoundId sound) override {
        Master& master = *masters_[sound];
        auto voice = std::make_unique<Voice>();
        if (waveOutOpen(&voice->stream, WAVE_MAPPER, &master.format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR)
            return std::nullopt;
        // The header points into the master's samples: every voice plays the one copy.
        voice->header.lpData = reinterpret_cast<LPSTR>(master.samples.data());
        voice->header.dwBufferLength = static_cast<DWORD>(master.samples.size());
        if (waveOutPrepareHeader(voice->stream, &voice->header, sizeof voice->header) != MMSYSERR_NOERROR) {
            waveOutClose(voice->stream);
            return std::nullopt;
        }
        voice->header.dwFlags |= WHDR_DONE;  // idle until first played
        voices_.push_back(std::move(voice));
        return static_cast<sound::VoiceId>(voices_.size() - 1);
    }

    bool IsPlaying(sound::VoiceId voice) override {
        return (voices_[voice]->header.dwFlags & WHDR_DONE) == 0;
    }

    void PlayFromStart(sound::VoiceId id) override {
        if (muted_) return;
        Voice& voice = *voices_[id];
        waveOutReset(voice.stream);
        voice.header.dwFlags &= ~WHDR_DONE;
        if (waveOutWrite(voice.stream, &voice.header, sizeof voice.header) != MMSYSERR_NOERROR)
            voice.header.dwFlags |= WHDR_DONE;
    }

    // Muted, what sounds stops and nothing new starts: the cues are a few
    // hundred milliseconds long, so nothing is left to hear when the game
    // is active again.
    void SetMuted(bool muted) override {
        muted_ = muted;
        if (!muted) return;
        for (const std::unique_ptr<Voice>& voice : voices_) waveOutReset(voice->stream);
    }

private:
    struct Master {
        WAVEFORMATEX format;
        std::vector<std::uint8_t> samples;
    };
    struct Voice {
        HWAVEOUT stream;
        WAVEHDR header;
    };

    // Each in a place of its own: the system keeps the address of a voice's
    // header while it plays, and the header that of its master's samples.
    std::vector<std::unique_ptr<Master>> masters_;
    std::vector<std::unique_ptr<Voice>> voices_;
    bool muted_ = false;
};

}  // namespace

std::unique_ptr<sound::AudioDevice> OpenWaveOutDevice() {
    if (waveOutGetNumDevs() == 0) return nullptr;
    return std::make_unique<WaveOutDevice>();
}

}  // namespace ztx::win32
