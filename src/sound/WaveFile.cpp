// SPDX-License-Identifier: GPL-3.0-or-later
// A small RIFF WAVE reader: walks the chunks, takes "fmt " and "data", skips the rest.
#include "sound/WaveFile.h"

#include <optional>
#include <span>
#include <string_view>

#include "board/Failure.h"

namespace ztx::sound {
namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::uint16_t kPcmTag = 1;
constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kFmtSize = 16;

[[noreturn]] void Reject(const std::string& why) { throw Failure("Bad wave data: " + why); }

std::uint32_t Le(Bytes b, std::size_t at, std::size_t width) {
    std::uint32_t v = 0;
    for (std::size_t i = width; i-- > 0;) v = (v << 8) | b[at + i];
    return v;
}

bool Tag(Bytes b, std::size_t at, std::string_view tag) {
    return std::string_view(reinterpret_cast<const char*>(b.data() + at), 4) == tag;
}

struct Chunks {
    std::optional<Bytes> fmt;
    std::optional<Bytes> data;
};

// Chunk bodies are padded to an even length; a body that runs past the end is a cut-off file.
Chunks FindChunks(Bytes file) {
    Chunks found;
    std::size_t at = 12;
    while (at < file.size()) {
        if (file.size() - at < kChunkHeader) Reject("a chunk header is cut off");
        std::size_t size = Le(file, at + 4, 4);
        Bytes body = file.subspan(at + kChunkHeader);
        if (size > body.size()) Reject("a chunk runs past the end of the file");
        if (Tag(file, at, "fmt ") && !found.fmt) found.fmt = body.first(size);
        if (Tag(file, at, "data") && !found.data) found.data = body.first(size);
        at += kChunkHeader + size + (size & 1);
    }
    return found;
}

PcmSound ReadFormat(Bytes fmt) {
    if (fmt.size() < kFmtSize) Reject("the \"fmt \" chunk is too short");
    PcmSound sound;
    sound.bitsPerSample = static_cast<int>(Le(fmt, 14, 2));
    sound.sampleRate = static_cast<int>(Le(fmt, 4, 4));
    bool plainMono = Le(fmt, 0, 2) == kPcmTag && Le(fmt, 2, 2) == 1;
    if (!plainMono || (sound.bitsPerSample != 8 && sound.bitsPerSample != 16))
        Reject("not 8- or 16-bit mono PCM");
    if (sound.sampleRate <= 0) Reject("no sample rate");
    return sound;
}

}  // namespace

PcmSound ReadWave(const std::vector<std::uint8_t>& file) {
    Bytes bytes(file);
    if (bytes.size() < 12 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE")) Reject("not a RIFF WAVE file");
    Chunks chunks = FindChunks(bytes);
    if (!chunks.fmt) Reject("no \"fmt \" chunk");
    if (!chunks.data) Reject("no \"data\" chunk");
    PcmSound sound = ReadFormat(*chunks.fmt);
    if (chunks.data->size() % static_cast<std::size_t>(sound.bitsPerSample / 8) != 0)
        Reject("the samples end in half a sample");
    sound.data.assign(chunks.data->begin(), chunks.data->end());
    return sound;
}

PcmSound SixteenBit(const PcmSound& sound) {
    if (sound.bitsPerSample == 16) return sound;
    PcmSound wide{16, sound.sampleRate, {}};
    wide.data.reserve(sound.data.size() * 2);
    // An unsigned 8-bit sample around 128 becomes the signed high byte of a
    // little-endian one: 0x00 0x80 is the loudest negative, 0x00 0x00 silence.
    for (const std::uint8_t sample : sound.data) {
        wide.data.push_back(0);
        wide.data.push_back(static_cast<std::uint8_t>(sample ^ 0x80));
    }
    return wide;
}

}  // namespace ztx::sound
