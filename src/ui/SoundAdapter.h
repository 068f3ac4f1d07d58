// The game's two sound cues on the default audio output; silent where no
// sound device can be opened.
#pragma once

#include <string>

namespace ztx::ui {

class SoundAdapter {
public:
    SoundAdapter();
    ~SoundAdapter();
    SoundAdapter(const SoundAdapter&) = delete;
    SoundAdapter& operator=(const SoundAdapter&) = delete;

    // Starts the named cue ("Energy", "Default") and returns at once.
    void Play(const std::string& name);
    // Sound is heard only while the application is active.
    void SetActive(bool active);
};

}  // namespace ztx::ui
