// SPDX-License-Identifier: GPL-3.0-or-later
// The platform interface on Windows: drawing into the shared cabinet, the
// ball paced by the application's loop, the other timers as window timers,
// message boxes, the common file dialogs and waveOut sound.
#pragma once

#include <windows.h>

#include <functional>

#include "frontend/AskedPath.h"
#include "frontend/RasterPlatform.h"
#include "sound/GameSounds.h"
#include "win32/MessageLoop.h"

namespace ztx::win32 {

// What the platform works on; all owned by the main window.
struct PlatformParts {
    HWND window;
    MessageLoop& loop;
    sound::GameSounds& sound;
    // Puts what the game drew so far on the screen.
    std::function<void()> present;
};

class Win32Platform : public frontend::RasterPlatform {
public:
    Win32Platform(frontend::Cabinet& cabinet, PlatformParts parts);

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
    std::string startFolder_;
    frontend::AskedPath asked_;
};

}  // namespace ztx::win32
