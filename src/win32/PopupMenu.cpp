// SPDX-License-Identifier: GPL-3.0-or-later
// A popup menu built from the shared table's items.
#include "win32/PopupMenu.h"

#include "board/WideText.h"

namespace ztx::win32 {

PopupMenu::PopupMenu(const std::vector<frontend::MenuItem>& items)
    : menu_(CreatePopupMenu()), count_(static_cast<int>(items.size())) {
    // Item i has command i + 1, separators included, so a command is the
    // item's place in the table; 0 is the menu loop's "none chosen".
    UINT command = 0;
    for (const frontend::MenuItem& item : items) {
        ++command;
        if (item.caption.empty()) {
            AppendMenuW(menu_, MF_SEPARATOR, 0, nullptr);
        } else {
            AppendMenuW(menu_, MF_STRING, command, ToUtf16(item.caption).c_str());
        }
    }
}

PopupMenu::~PopupMenu() { DestroyMenu(menu_); }

std::optional<int> PopupMenu::Choose(HWND owner, POINT at) {
    // The owner must be in front for a click elsewhere to close the menu.
    SetForegroundWindow(owner);
    const int command =
        TrackPopupMenu(menu_, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY,
                       at.x, at.y, 0, owner, nullptr);
    if (command <= 0 || command > count_) return std::nullopt;
    return command - 1;
}

void PopupMenu::Check(std::size_t item, bool checked) {
    CheckMenuItem(menu_, static_cast<UINT>(item), MF_BYPOSITION | (checked ? MF_CHECKED : MF_UNCHECKED));
}

}  // namespace ztx::win32
