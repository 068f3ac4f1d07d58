// SPDX-License-Identifier: GPL-3.0-or-later
// The platform interface carried out with the Qt widgets of the main window.
#pragma once

#include <array>
#include <functional>

#include "board/Platform.h"
#include "frontend/Chance.h"

class QWidget;

namespace ztx::sound {
class GameSounds;
}

namespace ztx::ui {

class PaceTimer;
class PlayPanel;
class TitlePanel;

// What the platform works on; all owned by the main window.
struct PlatformParts {
    QWidget& window;
    PlayPanel& play;
    TitlePanel& title;
    std::array<PaceTimer*, kTimerCount> timers;  // in TimerId order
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
    std::optional<std::string> AskOpenPath(const FileDialogRequest& request) override;
    std::optional<std::string> AskSavePath(const FileDialogRequest& request) override;
    void PlaySound(Cue cue) override;
    int Random(int n) override;
    void SeedRandomFromTime() override;
    std::string CurrentDirectory() override;
    ScreenFolders LocateScreens() override;

private:
    PaceTimer& Timer(TimerId timer) const { return *parts_.timers[static_cast<int>(timer)]; }

    PlatformParts parts_;
    frontend::Chance chance_;
};

// Holds the ball still while it lives: popup menus and file dialogs stop the
// ball timer and let the clock run on.
class BallHold {
public:
    explicit BallHold(PaceTimer& ballTimer);
    ~BallHold();
    BallHold(const BallHold&) = delete;
    BallHold& operator=(const BallHold&) = delete;

private:
    PaceTimer& ballTimer_;
};

}  // namespace ztx::ui
