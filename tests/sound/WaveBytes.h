// SPDX-License-Identifier: GPL-3.0-or-later
// Hand-built RIFF WAVE files for the sound tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ztx::sound::test {

using Bytes = std::vector<std::uint8_t>;

struct Chunk {
    std::string id;  // four characters
    Bytes body;
};

inline void PutLe(Bytes& out, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A RIFF WAVE file holding the chunks in order, each padded to an even length.
inline Bytes RiffWave(const std::vector<Chunk>& chunks) {
    Bytes body{'W', 'A', 'V', 'E'};
    for (const Chunk& c : chunks) {
        body.insert(body.end(), c.id.begin(), c.id.end());
        PutLe(body, static_cast<std::uint32_t>(c.body.size()), 4);
        body.insert(body.end(), c.body.begin(), c.body.end());
        if (c.body.size() % 2) body.push_back(0);
    }
    Bytes file{'R', 'I', 'F', 'F'};
    PutLe(file, static_cast<std::uint32_t>(body.size()), 4);
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

inline Bytes FmtBody(int tag, int channels, int rate, int bits) {
    Bytes fmt;
    int blockAlign = channels * bits / 8;
    PutLe(fmt, static_cast<std::uint32_t>(tag), 2);
    PutLe(fmt, static_cast<std::uint32_t>(channels), 2);
    PutLe(fmt, static_cast<std::uint32_t>(rate), 4);
    PutLe(fmt, static_cast<std::uint32_t>(rate * blockAlign), 4);
    PutLe(fmt, static_cast<std::uint32_t>(blockAlign), 2);
    PutLe(fmt, static_cast<std::uint32_t>(bits), 2);
    return fmt;
}

// A well-formed mono PCM file: "fmt " then "data".
inline Bytes MonoWave(int bits, int rate, const Bytes& data) {
    return RiffWave({{"fmt ", FmtBody(1, 1, rate, bits)}, {"data", data}});
}

inline Bytes Mono16(const std::vector<std::int16_t>& samples) {
    Bytes data;
    for (std::int16_t s : samples) PutLe(data, static_cast<std::uint16_t>(s), 2);
    return data;
}

}  // namespace ztx::sound::test
