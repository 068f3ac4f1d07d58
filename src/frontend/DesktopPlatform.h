// SPDX-License-Identifier: GPL-3.0-or-later
// The platform interface on a desktop, where a box holds up the handler that
// opens it until the player closes it. The Qt and Windows front ends derive
// from it and add their toolkit's boxes and where the screens are.
#pragma once

#include <functional>
#include <string>

#include "frontend/BoxTexts.h"
#include "frontend/RasterPlatform.h"

namespace ztx::frontend {

// What a desktop platform works on; all owned by the main window.
struct DesktopParts {
    Pacers& timers;
    sound::GameSounds& sound;
    std::string applicationTitle;
    // Puts what the game drew so far on the screen.
    std::function<void()> present;
};

class DesktopPlatform : public RasterPlatform {
public:
    DesktopPlatform(Cabinet& cabinet, DesktopParts parts);

    void ShowOutcome(PlayOutcome outcome) final;
    void ShowError(const std::string& text) final;

protected:
    // The toolkit's modal boxes: each returns once the player closed it.
    virtual void OpenMessageBox(const BoxTexts& box) = 0;
    virtual void OpenErrorBox(const std::string& text) = 0;

private:
    std::function<void()> present_;
};

}  // namespace ztx::frontend
