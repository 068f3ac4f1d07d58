// The game's two sound cues on the default audio output; silent until opened
// and where no sound device can be opened.
#pragma once

#include <memory>
#include <set>
#include <string>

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

    // Opens the default output and loads the cues "Energy" and "Default".
    void Open();
    // Starts the named cue and returns at once; a cue that could not be
    // loaded stays silent.
    void Play(const std::string& name);
    // Sound is heard only while the application is active.
    void SetActive(bool active);

private:
    std::unique_ptr<sound::SoundCues> cues_;
    std::set<std::string> loaded_;
    bool active_ = true;
};

}  // namespace ztx::ui
