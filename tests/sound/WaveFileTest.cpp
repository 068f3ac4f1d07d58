// SPDX-License-Identifier: GPL-3.0-or-later
// The WAVE reader takes 8- and 16-bit mono PCM as stored, skips chunks it does not need,
// and refuses anything else with a Failure instead of reading past the data.
#include <gtest/gtest.h>

#include "board/Failure.h"
#include "sound/WaveFile.h"
#include "WaveBytes.h"

namespace ztx::sound::test {
namespace {

// Builds small WAVE files in memory and checks ReadWave both ways: an accepted file must give back
// its samples, width and rate unchanged, and a malformed or unsupported one must throw. SixteenBit
// is checked apart, on sounds built directly. The tests share no state, so their order does not
// matter.
TEST(WaveFile, ReadsMonoPcmAsStored) {
    struct Case {
        int bits;
        int rate;
        Bytes data;
    };
    for (const Case& c : {Case{8, 22050, {128, 151, 128}}, Case{16, 11025, Mono16({0, -32768, 32767})},
                          Case{16, 44100, {}}}) {
        PcmSound sound = ReadWave(MonoWave(c.bits, c.rate, c.data));
        EXPECT_EQ(sound.bitsPerSample, c.bits);
        EXPECT_EQ(sound.sampleRate, c.rate);
        EXPECT_EQ(sound.data, c.data);
    }
}

TEST(WaveFile, SixteenBitSamplesKeepTheSoundAndItsRate) {
    const PcmSound eight{8, 22050, {0, 1, 127, 128, 151, 255}};
    const PcmSound wide = SixteenBit(eight);
    EXPECT_EQ(wide.bitsPerSample, 16);
    EXPECT_EQ(wide.sampleRate, 22050);
    // Unsigned 8-bit samples rest at 128, so each becomes (v - 128) * 256: 151 gives 23 * 256 =
    // 5888, and 255 gives 32512, not 32767.
    EXPECT_EQ(wide.data, Mono16({-32768, -32512, -256, 0, 23 * 256, 32512}));
    const PcmSound sixteen{16, 11025, Mono16({0, -32768, 32767})};
    EXPECT_EQ(SixteenBit(sixteen).data, sixteen.data);
}

TEST(WaveFile, SkipsOtherChunksAndTheirPadding) {
    // An odd length, which RIFF pads to even: the pad byte must be stepped over yet stay out of
    // the samples.
    Bytes data{1, 2, 3};
    Bytes file = RiffWave({{"LIST", {'a', 'b', 'c'}},
                           {"fmt ", FmtBody(1, 1, 8000, 8)},
                           {"fact", {9}},
                           {"data", data},
                           {"junk", {}}});
    PcmSound sound = ReadWave(file);
    EXPECT_EQ(sound.sampleRate, 8000);
    EXPECT_EQ(sound.data, data);
}

TEST(WaveFile, RefusesWhatIsNotMonoPcm) {
    Bytes good = MonoWave(16, 22050, Mono16({1, 2}));
    // The data chunk still announces 4 bytes but only 3 remain.
    Bytes cutShort(good.begin(), good.end() - 1);
    Bytes headerCut = good;
    // A chunk header takes 8 bytes, so 3 stray ones cannot form one.
    headerCut.insert(headerCut.end(), {'j', 'u', 'n'});
    Bytes notRiff = good;
    // Changes the last letter of the tag, so comparing only the first three would not be enough.
    notRiff[3] = 'X';
    Bytes notWave = good;
    notWave[11] = 'X';
    Bytes shortFmt = FmtBody(1, 1, 22050, 16);
    // A PCM fmt body has 16 bytes; cutting it to 14 removes the bits per sample.
    shortFmt.resize(14);
    struct Case {
        const char* what;
        Bytes file;
    };
    const Case cases[] = {
        {"empty", {}},
        {"not RIFF", notRiff},
        {"not WAVE", notWave},
        {"data cut short", cutShort},
        {"chunk header cut short", headerCut},
        {"no fmt", RiffWave({{"data", {1, 2}}})},
        {"no data", RiffWave({{"fmt ", FmtBody(1, 1, 22050, 8)}})},
        {"fmt too short", RiffWave({{"fmt ", shortFmt}, {"data", {1, 2}}})},
        {"stereo", RiffWave({{"fmt ", FmtBody(1, 2, 22050, 16)}, {"data", {1, 2, 3, 4}}})},
        {"24-bit", RiffWave({{"fmt ", FmtBody(1, 1, 22050, 24)}, {"data", {1, 2, 3}}})},
        {"float", RiffWave({{"fmt ", FmtBody(3, 1, 22050, 16)}, {"data", {1, 2}}})},
        {"no sample rate", MonoWave(8, 0, {1})},
        {"half a 16-bit sample", MonoWave(16, 22050, {1, 2, 3})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(ReadWave(c.file), Failure);
    }
}

}  // namespace
}  // namespace ztx::sound::test
