// SPDX-License-Identifier: GPL-3.0-or-later
// The seam between the sound cues and an audio output: the real OpenAL device or a test fake.
#pragma once

#include <optional>

#include "sound/WaveFile.h"

namespace ztx::sound {

using SoundId = unsigned;  // a master copy of a sound's data, never played itself
using VoiceId = unsigned;  // a player of one master's data, one pass at a time

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Copies the data into a master; nothing when the device cannot take it.
    virtual std::optional<SoundId> LoadSound(const PcmSound& sound) = 0;
    // A new voice sharing the master's data without copying it; nothing when none can be made.
    virtual std::optional<VoiceId> AddVoice(SoundId sound) = 0;
    virtual bool IsPlaying(VoiceId voice) = 0;
    // Stops the voice, rewinds it, and starts it for one pass; returns at once.
    virtual void PlayFromStart(VoiceId voice) = 0;
    virtual void SetMuted(bool muted) = 0;
};

}  // namespace ztx::sound
