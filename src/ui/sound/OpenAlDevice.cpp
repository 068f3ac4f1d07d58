// SPDX-License-Identifier: GPL-3.0-or-later
// OpenAL Soft behind the audio device seam.
#include "ui/sound/OpenAlDevice.h"

#include <al.h>
#include <alc.h>
#include <alsa/asoundlib.h>

#include <cstdlib>
#include <vector>

namespace ztx::sound {
namespace {

class OpenAlDevice : public AudioDevice {
public:
    OpenAlDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}

    ~OpenAlDevice() override {
        if (!sources_.empty()) alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
        if (!buffers_.empty()) alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;

    std::optional<SoundId> LoadSound(const PcmSound& sound) override {
        alGetError();
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        if (alGetError() != AL_NO_ERROR) return std::nullopt;
        ALenum format = sound.bitsPerSample == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16;
        alBufferData(buffer, format, sound.data.data(), static_cast<ALsizei>(sound.data.size()),
                     sound.sampleRate);
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &buffer);
            return std::nullopt;
        }
        buffers_.push_back(buffer);
        return buffer;
    }

    std::optional<VoiceId> AddVoice(SoundId sound) override {
        alGetError();
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) return std::nullopt;
        // Relative to the listener at its own place: centred, at full volume.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(sound));
        if (alGetError() != AL_NO_ERROR) {
            alDeleteSources(1, &source);
            return std::nullopt;
        }
        sources_.push_back(source);
        return source;
    }

    bool IsPlaying(VoiceId voice) override {
        ALint state = AL_STOPPED;
        alGetSourcei(voice, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

    void PlayFromStart(VoiceId voice) override {
        alSourceStop(voice);
        alSourceRewind(voice);
        alSourcePlay(voice);
    }

    void SetMuted(bool muted) override { alListenerf(AL_GAIN, muted ? 0.0f : 1.0f); }

private:
    ALCdevice* device_;
    ALCcontext* context_;
    std::vector<ALuint> buffers_;
    std::vector<ALuint> sources_;
};

// OpenAL's ALSA backend probes devices that a machine without a sound card
// lacks, and the ALSA library reports each failure on stderr; the game has a
// silent fallback for that case and logs nothing.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// OpenAL Soft reads its log level once, on the first device opened, and by
// default reports a backend it cannot open. The game reads no environment
// of its own, so the level is set outright rather than looked at first.
void QuietOpenAlLog() { setenv("ALSOFT_LOGLEVEL", "0", 1); }

// Probing for a JACK server loads the JACK client and the Berkeley DB it links,
// about 2 MB, on every machine; the game plays through the other backends.
// The trailing comma keeps every backend not named. A user's own choice of
// backends stands.
void SkipJackBackend() { setenv("ALSOFT_DRIVERS", "-jack,", 0); }

}  // namespace

std::unique_ptr<AudioDevice> OpenDefaultOpenAlDevice() {
    snd_lib_error_set_handler(IgnoreAlsaError);
    QuietOpenAlLog();
    SkipJackBackend();
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (context && alcMakeContextCurrent(context)) return std::make_unique<OpenAlDevice>(device, context);
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
}

}  // namespace ztx::sound
