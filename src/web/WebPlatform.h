// SPDX-License-Identifier: GPL-3.0-or-later
// The platform interface on a web page. Boxes and dialogs cannot block:
// they return at once and the page shows them. While any box is open every
// timer is held and the screen keeps what was drawn when the first opened;
// the drawing done meanwhile is shown when the last one closes.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "frontend/BoxTexts.h"
#include "frontend/ErrorBoxes.h"
#include "frontend/RasterPlatform.h"
#include "web/Page.h"

namespace ztx::web {

class WebPlatform : public frontend::RasterPlatform {
public:
    WebPlatform(frontend::Cabinet& cabinet, Page& page, frontend::Pacers& timers, sound::GameSounds& sounds,
                std::string applicationTitle, ScreenFolders screens);

    void ShowOutcome(PlayOutcome outcome) override;
    void ShowError(const std::string& text) override;
    std::string CurrentDirectory() override { return "/"; }
    ScreenFolders LocateScreens() override { return screens_; }

    // Puts what was drawn since on the screen, unless a box is open.
    void Present();
    void BoxClosed();
    bool BoxOpen() const { return !boxes_.empty(); }
    // Errors raised so far: a handler that raised one did not finish.
    int ErrorsRaised() const { return errorsRaised_; }

private:
    // Opens the box on the page; an error box carries its message.
    void OpenBox(const frontend::BoxTexts& box, std::optional<std::string> error);

    Page& page_;
    ScreenFolders screens_;
    // The open boxes in the order the page closes them, one after another.
    std::deque<std::optional<std::string>> boxes_;
    frontend::ErrorBoxes errorBoxes_;
    int errorsRaised_ = 0;
};

}  // namespace ztx::web
