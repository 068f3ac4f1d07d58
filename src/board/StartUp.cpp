// SPDX-License-Identifier: GPL-3.0-or-later
// Setting up the game state when the main window is created.
#include "board/Game.h"

namespace ztx {

void Game::StartUp() {
    // The front end's real timers start from the components' defaults.
    for (int i = 0; i < kTimerCount; ++i) {
        auto timer = static_cast<TimerId>(i);
        platform().SwitchTimer(timer, TimerEnabled(timer), TimerInterval(timer));
    }
    Painting = false;
    RightButton = false;
    DrawDesignerPalette();
    Screens = platform().LocateScreens();
    DesignMode = false;
    SelectedItem = -1;
    platform().SeedRandomFromTime();
}

}  // namespace ztx
