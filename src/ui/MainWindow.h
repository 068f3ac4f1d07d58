// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the shaped wooden cabinet, painted from the shared
// cabinet picture, with its push buttons and popup menus. It owns the game
// and hands every event to it.
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "board/Game.h"
#include "frontend/Cabinet.h"
#include "frontend/Controls.h"
#include "frontend/Layout.h"
#include "frontend/WindowPointer.h"
#include "sound/GameSounds.h"
#include "ui/QtPlatform.h"

class QMenu;
class QPushButton;

namespace ztx::ui {

class AboutBox;
class CabinetView;
class PaceTimer;

class MainWindow : public QWidget, private frontend::WindowHost {
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    Game& game() { return *game_; }
    const frontend::Cabinet& cabinet() const { return cabinet_; }
    frontend::Pacers& timers() const;
    // Made when first wanted: the title screen does not show it.
    AboutBox& aboutBox();

    // Runs a handler of the game; a failure it raises goes to the error box,
    // and what it drew is put on the screen.
    void Run(const std::function<void()>& handler) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // What the pointer rules ask of the window.
    void Present() override;
    bool HandDragToSystem(MouseButton button) override;
    void MoveWindowBy(frontend::Point offset) override;
    void Minimize() override { showMinimized(); }
    void Close() override { close(); }

    void BuildButtons();
    void BuildMenus();
    void BuildTimers();
    // Opens a popup at the button's top-right corner; the chosen item's handler
    // runs once the menu has closed. The ball stands still while it is open.
    void OpenMenu(frontend::MenuId id, frontend::ButtonId from);
    // Puts the table's check marks on the menu's items.
    void ShowChecks(frontend::MenuId id);
    // What the first frame does not show waits until it is on the screen.
    void AfterFirstFrame();

    sound::GameSounds sound_;
    frontend::Cabinet cabinet_;
    CabinetView* view_ = nullptr;
    std::array<QPushButton*, frontend::kButtons.size()> buttons_{};
    frontend::Menus menus_;
    frontend::ButtonWindow buttonWindow_;
    std::array<QMenu*, frontend::kMenus.size()> menuWidgets_{};
    PaceTimer* paceTimer_ = nullptr;
    std::unique_ptr<QtPlatform> platform_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<frontend::WindowPointer> pointer_;
    AboutBox* about_ = nullptr;
};

}  // namespace ztx::ui
