// SPDX-License-Identifier: GPL-3.0-or-later
// The audio device on Web Audio: a master is an AudioBuffer, and each play
// of a voice starts a new source over it, so nothing is ever cut short. The
// page makes its audio context at the player's first click, as browsers
// ask; until then every play is silent.
#pragma once

#include <memory>

#include "sound/AudioDevice.h"

namespace ztx::web {

std::unique_ptr<sound::AudioDevice> OpenWebAudioDevice();

}  // namespace ztx::web
