// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the shaped wooden cabinet with the title and play panels,
// its buttons and popup menus. It owns the game and hands every event to it.
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "board/Game.h"
#include "frontend/Controls.h"
#include "sound/GameSounds.h"
#include "ui/QtPlatform.h"

class QMenu;
class QPushButton;

namespace ztx::ui {

class AboutBox;
class PaceTimer;
class PlayPanel;
class TitlePanel;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    Game& game() { return *game_; }
    PlayPanel& playPanel() const { return *playPanel_; }
    TitlePanel& titlePanel() const { return *titlePanel_; }
    PaceTimer& timer(TimerId timer) const { return *timers_[static_cast<int>(timer)]; }
    // Made when first wanted: the title screen does not show it.
    AboutBox& aboutBox();

    // Runs a handler of the game; a failure it raises goes to the error box.
    void Run(const std::function<void()>& handler);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildWindowControls();
    void BuildButtons();
    void BuildMenus();
    void BuildTimers();
    // Opens a popup at the button's top-right corner; the chosen item's handler
    // runs once the menu has closed. The ball stands still while it is open.
    void OpenMenu(frontend::MenuId id, frontend::ButtonId from);
    // Puts the table's check marks on the menu's items.
    void ShowChecks(frontend::MenuId id);

    sound::GameSounds sound_;
    PlayPanel* playPanel_ = nullptr;
    TitlePanel* titlePanel_ = nullptr;
    std::array<QPushButton*, frontend::kButtons.size()> buttons_{};
    frontend::Menus menus_;
    frontend::ButtonWindow buttonWindow_;
    std::array<QMenu*, frontend::kMenus.size()> menuWidgets_{};
    std::array<PaceTimer*, kTimerCount> timers_{};
    std::unique_ptr<QtPlatform> platform_;
    std::unique_ptr<Game> game_;
    AboutBox* about_ = nullptr;
    bool firstFrameDrawn_ = false;
};

}  // namespace ztx::ui
