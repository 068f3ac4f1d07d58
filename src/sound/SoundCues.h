// SPDX-License-Identifier: GPL-3.0-or-later
// The game's named one-shot sound cues: each play takes an idle voice or adds one, so none is cut short.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sound/AudioDevice.h"

namespace ztx::sound {

class SoundCues {
public:
    // A null device is a closed one: every play is silent.
    explicit SoundCues(std::unique_ptr<AudioDevice> device);
    ~SoundCues();

    SoundCues(const SoundCues&) = delete;
    SoundCues& operator=(const SoundCues&) = delete;

    // Throws ztx::Failure when the bytes are not an 8- or 16-bit mono PCM WAVE file.
    void AddCue(const std::string& name, const std::vector<std::uint8_t>& wavFile);
    // Starts the cue named so (ignoring case) without waiting; an unknown name throws ztx::Failure.
    void Play(const std::string& name);
    // While another application is active the cues are silent.
    void SetActive(bool active);

private:
    struct Cue {
        std::string name;
        std::optional<SoundId> master;  // none: the device could not take the data, so the cue is silent
        std::vector<VoiceId> voices;    // in the order made; never shrinks while the device is open
    };

    Cue& Find(const std::string& name);
    std::optional<VoiceId> IdleVoice(Cue& cue);

    std::unique_ptr<AudioDevice> device_;
    std::vector<Cue> cues_;
};

}  // namespace ztx::sound
