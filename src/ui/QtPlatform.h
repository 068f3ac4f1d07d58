// SPDX-License-Identifier: GPL-3.0-or-later
// The platform interface carried out with the Qt widgets of the main window.
#pragma once

#include <functional>

#include "board/Platform.h"
#include "frontend/AskedPath.h"
#include "frontend/Chance.h"
#include "frontend/Pacers.h"

class QWidget;

namespace ztx::sound {
class GameSounds;
}

namespace ztx::ui {

class PlayPanel;
class TitlePanel;

// What the platform works on; all owned by the main window.
struct PlatformParts {
    QWidget& window;
    PlayPanel& play;
    TitlePanel& title;
    frontend::Pacers& timers;
    sound::GameSounds& sound;
    // Runs when the play panel comes into view, to draw board and palette.
    std::function<void()> onPlayShown;
};

class QtPlatform : public Platform {
public:
    explicit QtPlatform(PlatformParts parts);

    void FillRect(Surface surface, int left, int top, int right, int bottom) override;
    void DrawTile(Surface surface, int x, int y, int tile) override;
    void SetLabel(LabelId label, const std::string& text) override;
    void SwitchTimer(TimerId timer, bool enabled, int intervalMs) override;
    void ShowPanel(PanelId panel) override;
    void SetTitleHeight(int rows) override;
    void ShowGlint(int glint) override;
    void ShowOutcome(PlayOutcome outcome) override;
    void ShowError(const std::string& text) override;
    void AskPath(FileDialogKind kind, const FileDialogRequest& request) override {
        asked_.Ask(kind, request);
    }
    void PlaySound(Cue cue) override;
    int Random(int n) override;
    void SeedRandomFromTime() override;
    std::string CurrentDirectory() override;
    ScreenFolders LocateScreens() override;

    frontend::AskedPath& Asked() { return asked_; }

private:
    PlatformParts parts_;
    frontend::Chance chance_;
    frontend::AskedPath asked_;
};

}  // namespace ztx::ui
