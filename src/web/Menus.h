// SPDX-License-Identifier: GPL-3.0-or-later
// The popup menus' items in order, and what choosing each does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/Game.h"
#include "web/Page.h"

namespace ztx::web {

struct MenuItem {
    std::string caption;  // "&x" marks the access key; empty for a separator line
    bool checked;         // at start; the page moves the check mark to the item chosen
    std::function<void(Game&)> choose;
};

std::vector<MenuItem> MenuItems(MenuId menu);

}  // namespace ztx::web
