// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a cue's sound from a RIFF WAVE file: 8- or 16-bit mono PCM only.
#pragma once

#include <cstdint>
#include <vector>

namespace ztx::sound {

struct PcmSound {
    int bitsPerSample = 8;           // 8: unsigned, 128 is silence; 16: signed little-endian
    int sampleRate = 0;              // samples per second
    std::vector<std::uint8_t> data;  // the samples exactly as stored
};

// Throws ztx::Failure when the bytes are not such a file.
PcmSound ReadWave(const std::vector<std::uint8_t>& file);

// The same sound in 16-bit samples, for an output that mishandles 8-bit
// ones (waveOut under Wine ends an 8-bit buffer in a loud click).
PcmSound SixteenBit(const PcmSound& sound);

}  // namespace ztx::sound
