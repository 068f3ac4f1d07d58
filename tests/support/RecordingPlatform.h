// SPDX-License-Identifier: GPL-3.0-or-later
// A platform that records every call as a line of text, answers random
// draws from a queue, and keeps a small model of what it was told. A file
// dialog is only recorded: the test answers it through the game.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "board/Platform.h"

namespace ztx::testing {

class RecordingPlatform : public Platform {
public:
    // Everything called, one line per call, e.g. "tile board 16 0 17",
    // "fill palette 0 0 400 400", "label lives 2/A", "timer ball on 40",
    // "panel play", "title 380", "glint 2", "message Your Ball was lost.",
    // "message [Marvolo] All...", "error Cannot open file x", "sound Energy",
    // "open <initialDir>|<filter>|<ext>", "save ...", "random 4".
    std::vector<std::string> log;

    // Values for the next random draws; when empty, draws return 0.
    std::deque<int> randomValues;
    std::string currentDirectory = "/home/player";

    // Last text of each label, and the number of tiles drawn per surface.
    std::string labels[4];

    void Clear() { log.clear(); }
    // Lines of the log that start with `prefix`.
    std::vector<std::string> Lines(const std::string& prefix) const;

    void FillRect(Surface surface, int left, int top, int right, int bottom) override;
    void DrawTile(Surface surface, int x, int y, int tile) override;
    void SetLabel(LabelId label, const std::string& text) override;
    void SwitchTimer(TimerId timer, bool enabled, int intervalMs) override;
    void ShowPanel(PanelId panel) override;
    void SetTitleHeight(int rows) override;
    void ShowGlint(int glint) override;
    void ShowOutcome(PlayOutcome outcome) override;
    void ShowError(const std::string& text) override;
    void AskPath(FileDialogKind kind, const FileDialogRequest& request) override;
    void PlaySound(Cue cue) override;
    int Random(int n) override;
    void SeedRandomFromTime() override;
    std::string CurrentDirectory() override;
};

}  // namespace ztx::testing
