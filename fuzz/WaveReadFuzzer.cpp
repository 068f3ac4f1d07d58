// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the WAVE reader: any bytes read as mono PCM that fits its format, or fail with its
// message, never crash and never read past the end.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "board/Failure.h"
#include "sound/WaveFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::uint8_t> file(data, data + size);
    try {
        ztx::sound::PcmSound sound = ztx::sound::ReadWave(file);
        bool fits = (sound.bitsPerSample == 8 || sound.bitsPerSample == 16) && sound.sampleRate > 0 &&
                    sound.data.size() % static_cast<std::size_t>(sound.bitsPerSample / 8) == 0 &&
                    sound.data.size() <= size;
        if (!fits) std::abort();
    } catch (const ztx::Failure& failure) {
        if (std::string(failure.what()).rfind("Bad wave data: ", 0) != 0) {
            std::fprintf(stderr, "message: %s\n", failure.what());
            std::abort();
        }
    }
    return 0;
}
