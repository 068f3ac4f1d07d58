// SPDX-License-Identifier: GPL-3.0-or-later
// The game's two cues from their WAVE files to whatever audio device a front
// end opened: silent until opened, and where no device could be opened.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/Platform.h"
#include "sound/AudioDevice.h"

namespace ztx::sound {

class SoundCues;

class GameSounds {
public:
    // A cue's WAVE file by its file name ("Energy.wav"); empty when missing.
    using WaveSource = std::function<std::vector<std::uint8_t>(const std::string& fileName)>;

    GameSounds();
    ~GameSounds();
    GameSounds(const GameSounds&) = delete;
    GameSounds& operator=(const GameSounds&) = delete;

    // Loads both cues onto the device. A null device, or a cue missing from
    // the build or not a usable wave, stays silent.
    void Open(std::unique_ptr<AudioDevice> device, const WaveSource& waves);
    // Starts the cue and returns at once.
    void Play(Cue cue);
    // Sound is heard only while the application is active.
    void SetActive(bool active);

private:
    std::unique_ptr<SoundCues> cues_;
    std::array<bool, 2> loaded_{};  // by Cue
    bool active_ = true;
};

}  // namespace ztx::sound
