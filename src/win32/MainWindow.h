// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the borderless wooden cabinet cut to its outline, painted
// from the shared cabinet picture, with its push buttons and popup menus. It
// owns the game and hands every event to it.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <memory>

#include "board/Game.h"
#include "frontend/BitmapFont.h"
#include "frontend/Cabinet.h"
#include "frontend/Controls.h"
#include "frontend/Pictures.h"
#include "sound/GameSounds.h"
#include "win32/AboutBox.h"
#include "win32/MessageLoop.h"
#include "win32/PopupMenu.h"
#include "win32/PushButtons.h"
#include "win32/ScreenPicture.h"
#include "win32/TaskbarEntry.h"
#include "win32/Win32Platform.h"
#include "win32/WindowTimers.h"

namespace ztx::win32 {

class MainWindow {
public:
    MainWindow(HINSTANCE instance, MessageLoop& loop);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Centred on its screen at that screen's scale.
    void Show();

private:
    // What a mouse button pressed on the window holds until it is released.
    enum class Grip { None, Drag, Close, Minimize, TitlePicture, Board };

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    // Runs a handler of the game; a failure it raises goes to the error box,
    // and what it drew is put on the screen.
    void Run(const std::function<void()>& handler);
    void Present();
    void BuildMenus();
    // Puts the table's check marks on the menu's items.
    void ShowChecks(frontend::MenuId id);
    // Opens a popup at the button's top-right corner; the chosen item's
    // handler runs once the menu has closed. The ball stands still meanwhile.
    void OpenMenu(frontend::MenuId id, frontend::ButtonId from);
    bool PreTranslate(const MSG& msg);
    void SetScale(int scale);

    frontend::Point OnPicture(POINT client) const;
    void MousePress(MouseButton button, POINT client);
    void MouseMove(POINT client);
    void MouseRelease(MouseButton button, POINT client, WPARAM buttonsHeld);
    void ShowGlyphLooks(frontend::CabinetPart under);

    HINSTANCE instance_;
    MessageLoop& loop_;
    frontend::PictureBook pictures_;
    frontend::Cabinet cabinet_;
    frontend::BitmapFont font_;
    ScreenPicture screen_;
    TaskbarEntry taskbar_;
    HWND window_ = nullptr;
    std::unique_ptr<PushButtons> buttons_;
    std::unique_ptr<WindowTimers> timers_;
    frontend::Menus menus_;
    const frontend::ButtonWindow buttonWindow_{
        [this](const std::function<void()>& handler) { Run(handler); },
        [this](frontend::MenuId menu, frontend::ButtonId from) { OpenMenu(menu, from); },
        [this] { about_->ShowModal(); }};
    std::array<std::unique_ptr<PopupMenu>, frontend::kMenus.size()> popups_;
    sound::GameSounds sound_;
    std::unique_ptr<Win32Platform> platform_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<AboutBox> about_;

    Grip grip_ = Grip::None;
    POINT dragOffset_{};
    bool trackingLeave_ = false;
};

}  // namespace ztx::win32
