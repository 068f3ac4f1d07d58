// SPDX-License-Identifier: GPL-3.0-or-later
// The popup menus' items in order, and what choosing each does: one table
// for every front end.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/Game.h"

namespace ztx::frontend {

// The three popup menus, each opened from its button.
enum class MenuId { StartScreen, Difficulty, Designer };

struct MenuItem {
    std::string caption;  // "&x" marks the access key; empty for a separator line
    bool checked;         // at start; the page moves the check mark to the item chosen
    std::function<void(Game&)> choose;
};

std::vector<MenuItem> MenuItems(MenuId menu);

}  // namespace ztx::frontend
