// SPDX-License-Identifier: GPL-3.0-or-later
// The platform interface on a web page. Boxes and dialogs cannot block:
// they return at once and the page shows them. While any box is open every
// timer is held and the screen keeps what was drawn when the first opened;
// the drawing done meanwhile is shown when the last one closes.
#pragma once

#include <string>

#include "frontend/BoxTexts.h"
#include "frontend/RasterPlatform.h"
#include "sound/GameSounds.h"
#include "web/DialogRelay.h"
#include "web/Page.h"
#include "web/PageTimers.h"

namespace ztx::web {

class WebPlatform : public frontend::RasterPlatform {
public:
    WebPlatform(frontend::Cabinet& cabinet, Page& page, PageTimers& timers, sound::GameSounds& sounds,
                std::string applicationTitle, ScreenFolders screens);

    void SwitchTimer(TimerId timer, bool enabled, int intervalMs) override;
    void ShowOutcome(PlayOutcome outcome) override;
    void ShowError(const std::string& text) override;
    std::optional<std::string> AskOpenPath(const FileDialogRequest& request) override;
    std::optional<std::string> AskSavePath(const FileDialogRequest& request) override;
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
    DialogRelay& Dialogs() { return dialogs_; }

private:
    void OpenBox(const frontend::BoxTexts& box, bool error);

    Page& page_;
    PageTimers& timers_;
    sound::GameSounds& sounds_;
    std::string applicationTitle_;
    ScreenFolders screens_;
    DialogRelay dialogs_;
    int boxesOpen_ = 0;
    int errorsShown_ = 0;
};

}  // namespace ztx::web
