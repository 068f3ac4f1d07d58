// SPDX-License-Identifier: GPL-3.0-or-later
// The audio device on OpenAL: one buffer per sound is the master, sources sharing it are the voices.
#pragma once

#include <memory>

#include "ui/sound/AudioDevice.h"

namespace ztx::sound {

// The default output, or null when there is none or it cannot be set up.
std::unique_ptr<AudioDevice> OpenDefaultOpenAlDevice();

}  // namespace ztx::sound
