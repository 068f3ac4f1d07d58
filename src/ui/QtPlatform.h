// SPDX-License-Identifier: GPL-3.0-or-later
// The platform interface in Qt: drawing into the shared cabinet, precise
// timers, message boxes, file dialogs and OpenAL sound.
#pragma once

#include <array>
#include <functional>

#include "board/Platform.h"
#include "frontend/RasterPlatform.h"

class QWidget;

namespace ztx::sound {
class GameSounds;
}

namespace ztx::ui {

class PaceTimer;

// What the platform works on; all owned by the main window.
struct PlatformParts {
    QWidget& window;
    std::array<PaceTimer*, kTimerCount> timers;  // in TimerId order
    sound::GameSounds& sound;
    // Puts what the game drew so far on the screen.
    std::function<void()> present;
};

class QtPlatform : public frontend::RasterPlatform {
public:
    QtPlatform(frontend::Cabinet& cabinet, PlatformParts parts);

    void SwitchTimer(TimerId timer, bool enabled, int intervalMs) override;
    void ShowOutcome(PlayOutcome outcome) override;
    void ShowError(const std::string& text) override;
    std::optional<std::string> AskOpenPath(const FileDialogRequest& request) override;
    std::optional<std::string> AskSavePath(const FileDialogRequest& request) override;
    void PlaySound(Cue cue) override;
    std::string CurrentDirectory() override;
    ScreenFolders LocateScreens() override;

private:
    PaceTimer& Timer(TimerId timer) const { return *parts_.timers[static_cast<int>(timer)]; }

    PlatformParts parts_;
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
