// SPDX-License-Identifier: GPL-3.0-or-later
// The push buttons on the wood and the popup menus they open: captions,
// access keys, places, what each runs, and the check marks of the items that
// are one of a set. One table: every front end builds its native buttons and
// menus from it and runs what the player chose through it.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "board/Game.h"
#include "frontend/Geometry.h"
#include "frontend/HandlerRunner.h"

namespace ztx::frontend {

// The three popup menus, each opened from its button.
enum class MenuId { StartScreen, Difficulty, Designer };
inline constexpr std::array<MenuId, 3> kMenus = {MenuId::StartScreen, MenuId::Difficulty, MenuId::Designer};

// What pressing a push button asks of its window.
enum class ButtonPress { Command, OpenMenu, OpenAbout };

// The push buttons, in their focus order.
enum class ButtonId { PlayGame, StartScreen, Difficulty, Designer, About };
struct ButtonControl {
    std::string_view caption;  // "&x" marks the access key
    Rect rect;
    ButtonPress press;
    MenuId menu = MenuId::StartScreen;  // the one it opens
    void (Game::*command)() = nullptr;  // the one it runs
};
inline constexpr std::array<ButtonControl, 5> kButtons = {{
    {"&Play Game", {20, 496, 73, 21}, ButtonPress::Command, {}, &Game::StartNewGame},
    {"Start Screen >", {96, 496, 81, 21}, ButtonPress::OpenMenu, MenuId::StartScreen},
    {"&Difficulty Level >", {180, 496, 89, 21}, ButtonPress::OpenMenu, MenuId::Difficulty},
    {"&Screen Designer >", {272, 496, 101, 21}, ButtonPress::OpenMenu, MenuId::Designer},
    {"&About", {376, 496, 73, 21}, ButtonPress::OpenAbout},
}};
inline constexpr const ButtonControl& Button(ButtonId id) { return kButtons[static_cast<int>(id)]; }

// What a window carries out for its push buttons besides running commands.
struct ButtonWindow {
    HandlerRunner run;
    std::function<void(MenuId menu, ButtonId from)> openMenu;
    std::function<void()> openAbout;
};
// A press of the button: its command runs on the game, or the window opens
// its menu or the About box.
void PressButton(ButtonId id, Game& game, const ButtonWindow& window);

struct MenuItem {
    std::string caption;  // "&x" marks the access key; empty for a separator line
    bool oneOfSet;        // the menu keeps one check mark among these items
    std::function<void(Game&)> choose;
};

// The menus as one window shows them: their items and where the check marks
// are. Each set starts with its first item checked.
class Menus {
public:
    Menus();

    const std::vector<MenuItem>& Items(MenuId menu) const { return items_[Index(menu)]; }
    bool Checked(MenuId menu, std::size_t item) const { return checked_[Index(menu)].at(item); }

    // The player chose the item: the check mark of its set moves to it.
    // Gives what it runs on the game; none for a separator or an item that
    // is not there.
    std::function<void(Game&)> Choose(MenuId menu, int item);

private:
    static std::size_t Index(MenuId menu) { return static_cast<std::size_t>(menu); }

    std::array<std::vector<MenuItem>, kMenus.size()> items_;
    std::array<std::vector<bool>, kMenus.size()> checked_;
};

}  // namespace ztx::frontend
