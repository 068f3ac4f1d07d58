// SPDX-License-Identifier: GPL-3.0-or-later
// The game's window on a web page: the painted cabinet, the game on the web
// platform, its timers, and what the page's events do. The page calls in
// for each event and is called back through Page; every call returns at once.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/Game.h"
#include "frontend/Cabinet.h"
#include "frontend/Controls.h"
#include "frontend/Pictures.h"
#include "sound/GameSounds.h"
#include "web/Page.h"
#include "web/PageTimers.h"
#include "web/WebPlatform.h"

namespace ztx::web {

class WebFrontEnd {
public:
    // What the page provides: its pictures and sounds, its audio output,
    // its steady clock, the program's file, whose name gives the
    // application's title, and the folders of the screens.
    struct Setting {
        frontend::AssetSource assets;
        std::unique_ptr<sound::AudioDevice> audio;
        std::function<Millis()> clock;
        std::string programPath;
        ScreenFolders screens;
    };
    WebFrontEnd(Page& page, Setting setting);

    // Lays out the page's controls and starts the game on its title screen.
    void Start();
    // Hands the page the About box's picture, texts and button. The page
    // asks when the box first opens: its picture is not decoded before.
    void DescribeAbout();
    // Runs the ticks that are due.
    void Wake();
    // When the page should next wake, if any timer runs.
    std::optional<Millis> NextDue() const { return timers_.NextDue(); }

    // The pointer on the window, in window pixels.
    void PointerDown(frontend::Point at, MouseButton button);
    void PointerMove(frontend::Point at);
    void PointerUp(frontend::Point at, MouseButton button);

    // A push button whose press runs a command on the game: the page opens
    // the menus and the About box itself.
    void PressButton(frontend::ButtonId id);
    // While a popup menu is open the ball stands still and the clock runs on.
    void MenuOpened();
    void MenuClosed(MenuId menu, std::optional<int> chosen);
    void BoxClosed();
    // The player's answer to the dialog the page shows, or nothing for a
    // cancel. True when the asking handler then ran without a failure.
    bool AnswerDialog(std::optional<std::string> path);
    // A page that is hidden, or a window folded away, holds play still.
    void SetHidden(bool hidden);

    Game& game() { return game_; }
    const frontend::Cabinet& cabinet() const { return cabinet_; }

private:
    void LayOutControls();
    // Runs a handler; a failure goes to the error box.
    void Run(const std::function<void()>& handler);
    // Runs a handler that may ask for a file dialog, and shows what it drew.
    void RunAsking(std::function<void()> handler);
    void ShowChecks(MenuId menu);
    void UpdateGlyphLooks(frontend::Point at);

    Page& page_;
    frontend::PictureBook pictures_;
    frontend::Cabinet cabinet_;
    sound::GameSounds sounds_;
    PageTimers timers_;
    WebPlatform platform_;
    Game game_;
    frontend::Menus menus_;
    // The handler waiting for the player's answer to its dialog.
    std::function<void()> asker_;
    std::optional<frontend::CabinetPart> pressed_;
    MouseButton pressedButton_ = MouseButton::Left;
    bool hidden_ = false;
};

}  // namespace ztx::web
