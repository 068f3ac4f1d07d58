// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes screen loading: any file content loads or fails with one of the
// screen file messages, never crashes, and what loads saves and loads back
// unchanged.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>

#include "board/Failure.h"
#include "board/Game.h"
#include "board/NullPlatform.h"
#include "board/ScreenText.h"

namespace {

using namespace ztx;

// The messages a load may fail with; fields are at most two characters.
bool IsLoadMessage(const std::string& message) {
    static const std::regex known(
        R"(List index out of bounds \(1?[0-9]\)|'[^]{0,2}' is not a valid integer value)");
    return std::regex_match(message, known);
}

std::string ScratchFile() {
    const char* dir = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    return std::string(dir) + "/ztx-fuzz-" + std::to_string(getpid()) + ".ztx";
}

void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = ScratchFile();
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);

    NullPlatform platform;
    Game game(platform);
    try {
        game.LoadScreen(path);
    } catch (const Failure& failure) {
        if (!IsLoadMessage(failure.what())) std::fprintf(stderr, "message: %s\n", failure.what());
        Check(IsLoadMessage(failure.what()), "unexpected failure message");
        return 0;
    }
    Grid back;
    ReadScreenText(ScreenText(game.Cells), back);
    for (int r = 0; r < Grid::kRows; ++r)
        for (int c = 0; c < Grid::kColumns; ++c) {
            Check(game.Cells.Code(c, r) >= -9 && game.Cells.Code(c, r) <= 99, "value out of field range");
            Check(back.Text(c, r) == game.Cells.Text(c, r), "save and load again changed a cell");
        }
    return 0;
}
