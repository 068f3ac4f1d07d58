// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RecordingPlatform.h"

#include "board/PlayerTexts.h"

namespace ztx::testing {
namespace {

// Turns each platform call into one line of text appended to a single log, so tests can compare
// what the game asked for, and in what order, as plain strings. The small name functions supply
// the words for enum values, and Lines picks out the entries of one kind. Calls that need an
// answer take it from fields the test sets beforehand.
const char* SurfaceName(Surface s) { return s == Surface::Board ? "board" : "palette"; }

const char* TimerName(TimerId t) {
    switch (t) {
        case TimerId::Ball: return "ball";
        case TimerId::Clock: return "clock";
        case TimerId::TitleReveal: return "titlereveal";
        case TimerId::Glint: return "glint";
    }
    return "?";
}

const char* LabelName(LabelId l) {
    switch (l) {
        case LabelId::Score: return "score";
        case LabelId::Energy: return "energy";
        case LabelId::Lives: return "lives";
        case LabelId::Timer: return "timer";
    }
    return "?";
}

}  // namespace

// Searching backwards from position 0 can match only at the start of a line. The lines keep their
// call order, and an empty prefix returns the whole log.
std::vector<std::string> RecordingPlatform::Lines(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& line : log)
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
}

void RecordingPlatform::FillRect(Surface surface, int left, int top, int right, int bottom) {
    log.push_back(std::string("fill ") + SurfaceName(surface) + " " + std::to_string(left) + " " +
                  std::to_string(top) + " " + std::to_string(right) + " " + std::to_string(bottom));
}

void RecordingPlatform::DrawTile(Surface surface, int x, int y, int tile) {
    log.push_back(std::string("tile ") + SurfaceName(surface) + " " + std::to_string(x) + " " +
                  std::to_string(y) + " " + std::to_string(tile));
}

void RecordingPlatform::SetLabel(LabelId label, const std::string& text) {
    // The enum value is the index, so it must stay within the four entries of labels. Clear
    // empties only the log, so the last text can still be read after it.
    labels[static_cast<int>(label)] = text;
    log.push_back(std::string("label ") + LabelName(label) + " " + text);
}

void RecordingPlatform::SwitchTimer(TimerId timer, bool enabled, int intervalMs) {
    // The interval is written even when the timer is switched off.
    log.push_back(std::string("timer ") + TimerName(timer) + (enabled ? " on " : " off ") +
                  std::to_string(intervalMs));
}

void RecordingPlatform::ShowPanel(PanelId panel) {
    log.push_back(panel == PanelId::Play ? "panel play" : "panel title");
}

void RecordingPlatform::SetTitleHeight(int rows) { log.push_back("title " + std::to_string(rows)); }

void RecordingPlatform::ShowGlint(int glint) { log.push_back("glint " + std::to_string(glint)); }

void RecordingPlatform::ShowOutcome(PlayOutcome outcome) {
    const OutcomeBox box = OutcomeText(outcome);
    // A box without a caption gets no brackets, so its line goes straight from "message " to the
    // text.
    const std::string caption = box.caption.empty() ? "" : "[" + std::string(box.caption) + "] ";
    log.push_back("message " + caption + std::string(box.text));
}

void RecordingPlatform::ShowError(const std::string& text) { log.push_back("error " + text); }

void RecordingPlatform::AskPath(FileDialogKind kind, const FileDialogRequest& request) {
    log.push_back(std::string(kind == FileDialogKind::Open ? "open " : "save ") + request.initialDir + "|" +
                  request.filter + "|" + request.defaultExt);
}

void RecordingPlatform::PlaySound(Cue cue) { log.push_back(std::string("sound ") + CueName(cue)); }

int RecordingPlatform::Random(int n) {
    // The draw is logged even when no value is queued.
    log.push_back("random " + std::to_string(n));
    if (randomValues.empty()) return 0;
    // Values leave in the order queued and are not checked against n: with {3, 0} queued, the
    // draws give 3, then 0, so a test must queue values that fit the range asked for.
    int v = randomValues.front();
    randomValues.pop_front();
    return v;
}

void RecordingPlatform::SeedRandomFromTime() { log.push_back("seed"); }

std::string RecordingPlatform::CurrentDirectory() { return currentDirectory; }

}  // namespace ztx::testing
