// SPDX-License-Identifier: GPL-3.0-or-later
// The platform interface in Qt: drawing into the shared cabinet, precise
// timers, message boxes, file dialogs and OpenAL sound.
#pragma once

#include <functional>

#include "board/Platform.h"
#include "frontend/AskedPath.h"
#include "frontend/Pacers.h"
#include "frontend/RasterPlatform.h"

class QWidget;

namespace ztx::sound {
class GameSounds;
}

namespace ztx::ui {

// What the platform works on; all owned by the main window.
struct PlatformParts {
    QWidget& window;
    frontend::Pacers& timers;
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
    void AskPath(FileDialogKind kind, const FileDialogRequest& request) override {
        asked_.Ask(kind, request);
    }
    void PlaySound(Cue cue) override;
    std::string CurrentDirectory() override;
    ScreenFolders LocateScreens() override;

    frontend::AskedPath& Asked() { return asked_; }

private:
    PlatformParts parts_;
    frontend::AskedPath asked_;
};

}  // namespace ztx::ui
