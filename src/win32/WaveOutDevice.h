// SPDX-License-Identifier: GPL-3.0-or-later
// The audio device on winmm's waveOut: each voice is a stream of its own,
// which the system mixes with the others, playing the master's samples in
// place, so voices share the data and no play cuts another short.
#pragma once

#include <memory>

#include "sound/AudioDevice.h"

namespace ztx::win32 {

// The default output, or null when the system has none.
std::unique_ptr<sound::AudioDevice> OpenWaveOutDevice();

}  // namespace ztx::win32
