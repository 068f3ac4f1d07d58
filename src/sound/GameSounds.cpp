// SPDX-License-Identifier: GPL-3.0-or-later
// The game's two cues on an audio device.
#include "sound/GameSounds.h"

#include "board/Failure.h"
#include "sound/SoundCues.h"

namespace ztx::sound {

GameSounds::GameSounds() = default;

GameSounds::~GameSounds() = default;

void GameSounds::Open(std::unique_ptr<AudioDevice> device, const WaveSource& waves) {
    cues_ = std::make_unique<SoundCues>(std::move(device));
    cues_->SetActive(active_);
    for (const Cue cue : {Cue::Pill, Cue::Deflect}) {
        const std::string name = CueName(cue);
        try {
            cues_->AddCue(name, waves(name + ".wav"));
            loaded_[static_cast<int>(cue)] = true;
        } catch (const Failure&) {
            // A cue missing from the build or not a usable wave: play on without it.
        }
    }
}

void GameSounds::Play(Cue cue) {
    if (loaded_[static_cast<int>(cue)]) cues_->Play(CueName(cue));
}

void GameSounds::SetActive(bool active) {
    active_ = active;
    if (cues_) cues_->SetActive(active);
}

}  // namespace ztx::sound
