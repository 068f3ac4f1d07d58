// The game's sound cues; silent until an audio layer is available.
#include "ui/SoundAdapter.h"

namespace ztx::ui {

SoundAdapter::SoundAdapter() = default;
SoundAdapter::~SoundAdapter() = default;

void SoundAdapter::Play(const std::string&) {}

void SoundAdapter::SetActive(bool) {}

}  // namespace ztx::ui
