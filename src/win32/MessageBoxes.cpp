// SPDX-License-Identifier: GPL-3.0-or-later
// The modal boxes: plain messages with an OK button and the error box.
#include "win32/MessageBoxes.h"

#include "board/WideText.h"
#include "frontend/AppTitle.h"
#include "frontend/ErrorBoxes.h"

namespace ztx::win32 {

namespace {

// The window the box is modal to: the one of ours that is active (the main
// window, the About box, a file dialog), or the main window.
HWND OwnerFor(HWND mainWindow) {
    HWND active = GetActiveWindow();
    return active ? active : mainWindow;
}

}  // namespace

const std::string& ApplicationTitle() {
    static const std::string title = [] {
        wchar_t path[MAX_PATH * 4];
        const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH * 4);
        return frontend::TitleOfProgram(ToUtf8(std::wstring_view(path, length)));
    }();
    return title;
}

void ShowMessageBox(HWND mainWindow, const frontend::BoxTexts& box) {
    MessageBoxW(OwnerFor(mainWindow), ToUtf16(box.message).c_str(), ToUtf16(box.caption).c_str(), MB_OK);
}

void ShowErrorBox(HWND mainWindow, const std::string& text) {
    // Every path to an error box keeps the one rule: a tick inside an open
    // box's loop may fail again, and its box is owned by the open one.
    static frontend::ErrorBoxes boxes;
    boxes.ShowModal(text, [&] {
        const frontend::BoxTexts box = frontend::ErrorBoxTexts(text, ApplicationTitle());
        MessageBoxW(OwnerFor(mainWindow), ToUtf16(box.message).c_str(), ToUtf16(box.caption).c_str(),
                    MB_OK | MB_ICONERROR);
    });
}

}  // namespace ztx::win32
