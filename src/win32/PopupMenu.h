// SPDX-License-Identifier: GPL-3.0-or-later
// A popup menu opened at a point of the screen, whose chosen item's handler
// runs once the menu has closed. A menu of choices keeps one check mark,
// on its first item at start, and moves it to the item chosen.
#pragma once

#include <windows.h>

#include <functional>
#include <string_view>
#include <vector>

namespace ztx::win32 {

class PopupMenu {
public:
    enum class Checks { None, OneOfItems };

    explicit PopupMenu(Checks checks = Checks::None);
    ~PopupMenu();
    PopupMenu(const PopupMenu&) = delete;
    PopupMenu& operator=(const PopupMenu&) = delete;

    // "&x" in the caption marks the access key.
    void AddItem(std::string_view caption, std::function<void()> handler);
    void AddSeparator();

    // Opens the menu with its top-left corner at the screen point and waits
    // in the system's menu loop; gives the chosen item's handler, or none.
    std::function<void()> Choose(HWND owner, POINT at);

private:
    HMENU menu_;
    Checks checks_;
    std::vector<std::function<void()>> handlers_;  // item i has command i + 1
};

}  // namespace ztx::win32
