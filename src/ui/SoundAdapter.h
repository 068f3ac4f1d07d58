// SPDX-License-Identifier: GPL-3.0-or-later
// The game's two sound cues on the default audio output; silent until opened
// and where no sound device can be opened.
#pragma once

#include <array>
#include <memory>

#include "board/Platform.h"

namespace ztx::sound {
class SoundCues;
}

namespace ztx::ui {

class SoundAdapter {
public:
    // Silent until opened.
    SoundAdapter();
    ~SoundAdapter();
    SoundAdapter(const SoundAdapter&) = delete;
    SoundAdapter& operator=(const SoundAdapter&) = delete;

    // Opens the default output and loads both cues.
    void Open();
    // Starts the cue and returns at once; a cue that could not be loaded
    // stays silent.
    void Play(Cue cue);
    // Sound is heard only while the application is active.
    void SetActive(bool active);

private:
    std::unique_ptr<sound::SoundCues> cues_;
    std::array<bool, 2> loaded_{};  // by Cue
    bool active_ = true;
};

}  // namespace ztx::ui
