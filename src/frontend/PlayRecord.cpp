// SPDX-License-Identifier: GPL-3.0-or-later
// The record's lines and where they go.
#include "frontend/PlayRecord.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "board/PlayerTexts.h"
#include "frontend/CEscape.h"
#include "frontend/Cabinet.h"
#include "frontend/Layout.h"

namespace ztx::frontend {

namespace {

// Appends to the file the environment names; what cannot be written is
// left out, since the record is for tests and must never stop the game.
void AppendToNamedFile(const std::string& line) {
    if (std::FILE* file = std::fopen(std::getenv("ZTX_RECORD"), "ab")) {
        std::fputs((line + "\n").c_str(), file);
        std::fclose(file);
    }
}

RecordSink& Sink() {
    static RecordSink sink = [] {
        const char* path = std::getenv("ZTX_RECORD");
        return path && *path ? RecordSink(AppendToNamedFile) : RecordSink();
    }();
    return sink;
}

bool Inside(const Rect& area, int x, int y) {
    return x >= area.left && x < area.Right() && y >= area.top && y < area.Bottom();
}

}  // namespace

// A box with the application's title shows only its text.
std::string OutcomeLine(PlayOutcome outcome) {
    const OutcomeBox box = OutcomeText(outcome);
    std::string line = "message ";
    if (!box.caption.empty()) line += Quoted(std::string(box.caption)) + ' ';
    return line + Quoted(std::string(box.text));
}

std::string ErrorLine(const std::string& text) { return "error " + Quoted(text); }

std::string CueLine(Cue cue) { return std::string("sound ") + CueName(cue); }

// FNV-1a over the pixels, row by row.
std::string CabinetLine(Cabinet& cabinet) {
    const Image& frame = cabinet.UpToDate();
    const Rect label = LabelRect(LabelId::Timer);
    const Rect timer{kPlayPanel.left + label.left, kPlayPanel.top + label.top, label.width, label.height};
    const bool playing = cabinet.Panel() == PanelId::Play;
    std::uint64_t hash = 14695981039346656037ull;
    for (int y = 0; y < frame.Height(); ++y) {
        for (int x = 0; x < frame.Width(); ++x) {
            const Argb pixel = playing && Inside(timer, x, y) ? 0 : frame.Pixel(x, y);
            for (int shift = 0; shift < 32; shift += 8) {
                hash ^= (pixel >> shift) & 0xffu;
                hash *= 1099511628211ull;
            }
        }
    }
    char text[24];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return std::string("cabinet ") + text;
}

void SetRecordSink(RecordSink sink) { Sink() = std::move(sink); }

bool Recording() { return static_cast<bool>(Sink()); }

void Record(const std::string& line) {
    if (Recording()) Sink()(line);
}

}  // namespace ztx::frontend
