// SPDX-License-Identifier: GPL-3.0-or-later
// The two cues as WAVE files: the shipped ones when they are there, else equivalents made here.
#pragma once

#include "WaveBytes.h"

namespace ztx::sound::test {

// "Energy": a dry 148-sample tick, 8-bit at 22050 Hz.
Bytes EnergyWave();
// "Default": a 6761-sample metallic ping, 16-bit at 22050 Hz.
Bytes DefaultWave();

}  // namespace ztx::sound::test
