// SPDX-License-Identifier: GPL-3.0-or-later
// The platform interface on a web page. Boxes and dialogs cannot block:
// they return at once and the page shows them. While any box is open every
// timer is held and the screen keeps what was drawn when the first opened;
// the drawing done meanwhile is shown when the last one closes.
#pragma once

#include <string>

#include "frontend/AskedPath.h"
#include "frontend/BoxTexts.h"
#include "frontend/Pacers.h"
#include "frontend/RasterPlatform.h"
#include "sound/GameSounds.h"
#include "web/Page.h"

namespace ztx::web {

class WebPlatform : public frontend::RasterPlatform {
public:
    WebPlatform(frontend::Cabinet& cabinet, Page& page, frontend::Pacers& timers, sound::GameSounds& sounds,
                std::string applicationTitle, ScreenFolders screens);

    void SwitchTimer(TimerId timer, bool enabled, int intervalMs) override;
    void ShowOutcome(PlayOutcome outcome) override;
    void ShowError(const std::string& text) override;
    void AskPath(FileDialogKind kind, const FileDialogRequest& request) override {
        asked_.Ask(kind, request);
    }
    void PlaySound(Cue cue) override;
    std::string CurrentDirectory() override { return "/"; }
    ScreenFolders LocateScreens() override { return screens_; }

    const std::string& ApplicationTitle() const { return applicationTitle_; }
    // Puts what was drawn since on the screen, unless a box is open.
    void Present();
    void BoxClosed();
    bool BoxOpen() const { return boxesOpen_ > 0; }
    // Error boxes opened so far: a handler that raised one did not finish.
    int ErrorsShown() const { return errorsShown_; }
    frontend::AskedPath& Asked() { return asked_; }

private:
    void OpenBox(const frontend::BoxTexts& box, bool error);

    Page& page_;
    frontend::Pacers& timers_;
    sound::GameSounds& sounds_;
    std::string applicationTitle_;
    ScreenFolders screens_;
    frontend::AskedPath asked_;
    int boxesOpen_ = 0;
    int errorsShown_ = 0;
};

}  // namespace ztx::web
