// SPDX-License-Identifier: GPL-3.0-or-later
// What the game asks of the web page it runs in. A page cannot wait for the
// player, so every call returns at once: a box or a dialog is shown by the
// page, which reports back to the front end when the player answers.
#pragma once

#include <string_view>

#include "board/Platform.h"
#include "frontend/Image.h"
#include "frontend/Controls.h"
#include "frontend/Layout.h"

namespace ztx::web {

using frontend::MenuId;

class Page {
public:
    virtual ~Page() = default;

    // Puts one part of the window picture on the screen.
    virtual void Present(const frontend::Image& window, const frontend::Rect& area) = 0;

    // Lays out the controls the page makes itself, once at start.
    virtual void AddButton(frontend::ButtonId id, std::string_view caption, const frontend::Rect& place) = 0;
    // An empty caption is a separator line; an item of the menu's set shows
    // whether it is checked.
    virtual void AddMenuItem(MenuId menu, std::string_view caption, bool oneOfSet) = 0;
    // Shows an item's check mark as the menus' table has it.
    virtual void CheckMenuItem(MenuId menu, int item, bool checked) = 0;
    // The About box, described when the page first opens it.
    virtual void SetAboutPicture(const frontend::Image& picture) = 0;
    virtual void AddAboutText(const frontend::AboutText& text) = 0;
    virtual void SetAboutButton(std::string_view caption, const frontend::Rect& place) = 0;
    virtual void SetTitle(std::string_view applicationTitle) = 0;

    // A box with an OK button, shown after the boxes already open; its text
    // is broken into lines at "\n".
    virtual void OpenBox(std::string_view caption, std::string_view text, bool error) = 0;
    virtual void OpenFileDialog(FileDialogKind kind, const FileDialogRequest& request) = 0;

    // The window's own close and minimize buttons.
    virtual void CloseWindow() = 0;
    virtual void MinimizeWindow() = 0;
};

}  // namespace ztx::web
