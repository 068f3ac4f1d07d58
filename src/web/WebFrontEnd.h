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
#include "frontend/WindowPointer.h"
#include "sound/GameSounds.h"
#include "frontend/Pacers.h"
#include "web/Page.h"
#include "web/WebPlatform.h"

namespace ztx::web {

using frontend::Millis;

class WebFrontEnd : private frontend::WindowHost {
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
    std::optional<Millis> NextDue() const;

    // The pointer on the window, in window pixels.
    void PointerDown(frontend::Point at, MouseButton button);
    void PointerMove(frontend::Point at);
    void PointerUp(frontend::Point at, MouseButton button);
    // The pointer left the window, or the window went from under it.
    void PointerLeave() { pointer_.Leave(); }

    // A push button whose press runs a command on the game: the page opens
    // the menus and the About box itself.
    void PressButton(frontend::ButtonId id);
    // While a popup menu is open the ball stands still and the clock runs on.
    void MenuOpened();
    void MenuClosed(MenuId menu, std::optional<int> chosen);
    void BoxClosed();
    // The player's answer to the dialog the page shows, or nothing for a
    // cancel. True when the answer then opened or saved without a failure.
    bool AnswerDialog(std::optional<std::string> path);
    // The browser refused to keep a saved screen, which the player still has
    // as a download: the designer's error box says so.
    void NotKept(const std::string& name);
    // A page that is hidden, or a window folded away, holds play still.
    void SetHidden(bool hidden);

    Game& game() { return game_; }
    const frontend::Cabinet& cabinet() const { return cabinet_; }

private:
    void LayOutControls();
    // Runs a handler and shows what it drew; a failure goes to the error box.
    void Run(const std::function<void()>& handler) override;
    // What the pointer rules ask of the page's window, which stays where
    // the page put it.
    void Present() override { platform_.Present(); }
    void MoveWindowBy(frontend::Point) override {}
    void Minimize() override { page_.MinimizeWindow(); }
    void Close() override;
    // Runs a handler that may ask for a file dialog, opens the page's dialog
    // if it did, and shows what it drew.
    void RunAsking(const std::function<void()>& handler);
    void ShowChecks(MenuId menu);

    Page& page_;
    frontend::PictureBook pictures_;
    frontend::Cabinet cabinet_;
    sound::GameSounds sounds_;
    frontend::Pacers timers_;
    WebPlatform platform_;
    Game game_;
    frontend::Menus menus_;
    // A file dialog is open on the page; the ball stands still meanwhile.
    bool dialogOpen_ = false;
    frontend::WindowPointer pointer_{cabinet_, game_, *this};
    bool hidden_ = false;
};

}  // namespace ztx::web
