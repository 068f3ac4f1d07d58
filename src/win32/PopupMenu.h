// SPDX-License-Identifier: GPL-3.0-or-later
// A popup menu built from the shared table's items, opened at a point of
// the screen; it tells which item was chosen, and shows the check marks it
// is given.
#pragma once

#include <windows.h>

#include <optional>
#include <vector>

#include "frontend/Controls.h"

namespace ztx::win32 {

class PopupMenu {
public:
    explicit PopupMenu(const std::vector<frontend::MenuItem>& items);
    ~PopupMenu();
    PopupMenu(const PopupMenu&) = delete;
    PopupMenu& operator=(const PopupMenu&) = delete;

    // Opens the menu with its top-left corner at the screen point and waits
    // in the system's menu loop; gives the chosen item's place in the
    // table, or none.
    std::optional<int> Choose(HWND owner, POINT at);
    void Check(std::size_t item, bool checked);

private:
    HMENU menu_;
    int count_;
};

}  // namespace ztx::win32
