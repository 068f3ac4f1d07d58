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
#include "frontend/WindowPointer.h"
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

class MainWindow : private frontend::WindowHost {
public:
    MainWindow(HINSTANCE instance, MessageLoop& loop);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Centred on its screen at that screen's scale.
    void Show();

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    // Runs a handler of the game; a failure it raises goes to the error box,
    // and what it drew is put on the screen.
    void Run(const std::function<void()>& handler) override;
    // What the pointer rules ask of the window.
    void Present() override;
    void CapturePointer() override { SetCapture(window_); }
    void ReleasePointer() override;
    void MoveWindowBy(frontend::Point offset) override;
    void Minimize() override { taskbar_.Minimize(); }
    void Close() override { PostMessageW(window_, WM_CLOSE, 0, 0); }
    void BuildMenus();
    // Puts the table's check marks on the menu's items.
    void ShowChecks(frontend::MenuId id);
    // Opens a popup at the button's top-right corner; the chosen item's
    // handler runs once the menu has closed. The ball stands still meanwhile.
    void OpenMenu(frontend::MenuId id, frontend::ButtonId from);
    bool PreTranslate(const MSG& msg);
    void SetScale(int scale);

    frontend::Point OnPicture(LPARAM client) const;
    void MouseMove(LPARAM client);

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
    std::unique_ptr<frontend::WindowPointer> pointer_;
    bool trackingLeave_ = false;
};

}  // namespace ztx::win32
