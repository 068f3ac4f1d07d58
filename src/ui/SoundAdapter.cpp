// SPDX-License-Identifier: GPL-3.0-or-later
// The game's two sound cues, from the resources to the default output.
#include "ui/SoundAdapter.h"

#include "board/Failure.h"
#include "ui/Assets.h"
#include "ui/sound/OpenAlDevice.h"

namespace ztx::ui {

SoundAdapter::SoundAdapter() = default;

void SoundAdapter::Open() {
    cues_ = sound::OpenDefaultCues();
    cues_->SetActive(active_);
    for (const Cue cue : {Cue::Pill, Cue::Deflect}) {
        const std::string name = CueName(cue);
        const QByteArray wav = LoadAsset(QString::fromStdString(name + ".wav"));
        try {
            cues_->AddCue(name, std::vector<std::uint8_t>(wav.begin(), wav.end()));
            loaded_[static_cast<int>(cue)] = true;
        } catch (const Failure&) {
            // A cue missing from the build or not a usable wave: play on without it.
        }
    }
}

SoundAdapter::~SoundAdapter() = default;

void SoundAdapter::Play(Cue cue) {
    if (loaded_[static_cast<int>(cue)]) cues_->Play(CueName(cue));
}

void SoundAdapter::SetActive(bool active) {
    active_ = active;
    if (cues_) cues_->SetActive(active);
}

}  // namespace ztx::ui
