// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing half of the platform interface, carried out on a Cabinet, and
// chance from the portable generator: what the Windows and web front ends
// share. Each adds boxes, dialogs, timers, sound and the screens' folders.
#pragma once

#include <functional>

#include "board/Platform.h"
#include "frontend/Cabinet.h"
#include "frontend/Chance.h"
#include "frontend/PlayRecord.h"

namespace ztx::frontend {

class RasterPlatform : public Platform {
public:
    explicit RasterPlatform(Cabinet& cabinet) : cabinet_(cabinet) {}

    void FillRect(Surface surface, int left, int top, int right, int bottom) override {
        cabinet_.FillRect(surface, left, top, right, bottom);
    }
    void DrawTile(Surface surface, int x, int y, int tile) override {
        cabinet_.DrawTile(surface, x, y, tile);
    }
    void SetLabel(LabelId label, const std::string& text) override { cabinet_.SetLabel(label, text); }
    void ShowPanel(PanelId panel) override {
        if (cabinet_.ShowPanel(panel) && onPlayShown) onPlayShown();
    }
    void SetTitleHeight(int rows) override { cabinet_.SetTitleHeight(rows); }
    void ShowGlint(int glint) override { cabinet_.ShowGlint(glint); }
    int Random(int n) override { return chance_.Uniform(n); }
    void SeedRandomFromTime() override { chance_.SeedFromTime(); }

    // Runs when the play panel comes into view, to draw board and palette.
    std::function<void()> onPlayShown;

protected:
    Cabinet& cabinet() { return cabinet_; }
    // Keeps a box about to open in the play record, with the cabinet as it
    // stands under the box.
    void RecordBox(const std::string& line) {
        if (!Recording()) return;
        Record(line);
        Record(CabinetLine(cabinet_));
    }

private:
    Cabinet& cabinet_;
    Chance chance_;
};

}  // namespace ztx::frontend
