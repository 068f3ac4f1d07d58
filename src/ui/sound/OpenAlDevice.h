// SPDX-License-Identifier: GPL-3.0-or-later
// The audio device on OpenAL: one buffer per sound is the master, sources sharing it are the voices.
#pragma once

#include <memory>

#include "sound/SoundCues.h"

namespace ztx::sound {

// The default output, or null when there is none or it cannot be set up.
std::unique_ptr<AudioDevice> OpenDefaultOpenAlDevice();

// Cues on the default output; silent, and quiet about it, when there is none.
inline std::unique_ptr<SoundCues> OpenDefaultCues() {
    return std::make_unique<SoundCues>(OpenDefaultOpenAlDevice());
}

}  // namespace ztx::sound
