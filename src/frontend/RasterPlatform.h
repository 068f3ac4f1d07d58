// SPDX-License-Identifier: GPL-3.0-or-later
// The share of the platform interface every front end carries out alike:
// drawing on a Cabinet, chance from the portable generator, timers paced by
// Pacers, sound through GameSounds, and the file question kept for the
// window to ask once the handler has ended. Each front end adds its boxes
// and the screens' folders.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "board/Platform.h"
#include "frontend/AskedPath.h"
#include "frontend/Cabinet.h"
#include "frontend/Chance.h"
#include "frontend/Pacers.h"
#include "frontend/TestClock.h"
#include "sound/GameSounds.h"
#include "frontend/PlayRecord.h"

namespace ztx::frontend {

class RasterPlatform : public Platform {
public:
    RasterPlatform(Cabinet& cabinet, Pacers& timers, sound::GameSounds& sounds, std::string applicationTitle)
        : cabinet_(cabinet),
          timers_(timers),
          sounds_(sounds),
          applicationTitle_(std::move(applicationTitle)) {}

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
    void SwitchTimer(TimerId timer, bool enabled, int intervalMs) override {
        timers_.Switch(timer, enabled, PacedInterval(timer, intervalMs));
    }
    void AskPath(FileDialogKind kind, const FileDialogRequest& request) override {
        asked_.Ask(kind, request);
    }
    void PlaySound(Cue cue) override {
        Record(CueLine(cue));
        sounds_.Play(cue);
    }
    int Random(int n) override { return chance_.Uniform(n); }
    void SeedRandomFromTime() override { chance_.SeedFromTime(); }

    AskedPath& Asked() { return asked_; }
    // The caption of the boxes that have none of their own.
    const std::string& ApplicationTitle() const { return applicationTitle_; }

    // Runs when the play panel comes into view, to draw board and palette.
    std::function<void()> onPlayShown;

protected:
    Cabinet& cabinet() { return cabinet_; }
    Pacers& timers() { return timers_; }
    // Keeps a box about to open in the play record, with the cabinet as it
    // stands under the box.
    void RecordBox(const std::string& line) {
        if (!Recording()) return;
        Record(line);
        Record(CabinetLine(cabinet_));
    }

private:
    Cabinet& cabinet_;
    Pacers& timers_;
    sound::GameSounds& sounds_;
    std::string applicationTitle_;
    Chance chance_;
    AskedPath asked_;
};

}  // namespace ztx::frontend
