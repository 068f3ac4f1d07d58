// SPDX-License-Identifier: GPL-3.0-or-later
// A popup menu with its handlers and check marks.
#include "win32/PopupMenu.h"

#include "board/WideText.h"

namespace ztx::win32 {

PopupMenu::PopupMenu(Checks checks) : menu_(CreatePopupMenu()), checks_(checks) {}

PopupMenu::~PopupMenu() { DestroyMenu(menu_); }

void PopupMenu::AddItem(std::string_view caption, std::function<void()> handler) {
    handlers_.push_back(std::move(handler));
    const UINT command = static_cast<UINT>(handlers_.size());
    const bool checked = checks_ == Checks::OneOfItems && command == 1;
    AppendMenuW(menu_, MF_STRING | (checked ? MF_CHECKED : MF_UNCHECKED), command, ToUtf16(caption).c_str());
}

void PopupMenu::AddSeparator() { AppendMenuW(menu_, MF_SEPARATOR, 0, nullptr); }

std::function<void()> PopupMenu::Choose(HWND owner, POINT at) {
    // The owner must be in front for a click elsewhere to close the menu.
    SetForegroundWindow(owner);
    const UINT command = static_cast<UINT>(
        TrackPopupMenu(menu_, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY,
                       at.x, at.y, 0, owner, nullptr));
    if (command == 0 || command > handlers_.size()) return {};
    if (checks_ == Checks::OneOfItems) {
        for (UINT item = 1; item <= handlers_.size(); ++item)
            CheckMenuItem(menu_, item, MF_BYCOMMAND | (item == command ? MF_CHECKED : MF_UNCHECKED));
    }
    return handlers_[command - 1];
}

}  // namespace ztx::win32
