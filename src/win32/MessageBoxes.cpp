// SPDX-License-Identifier: GPL-3.0-or-later
// The modal boxes: plain messages with an OK button and the error box.
#include "win32/MessageBoxes.h"

#include "board/WideText.h"
#include "frontend/AppTitle.h"

namespace ztx::win32 {

namespace {

// A box's lines end in CR LF; the game's texts break lines with a lone CR.
std::wstring WithLineBreaks(const std::string& text) {
    std::wstring lines;
    const std::wstring wide = ToUtf16(text);
    for (std::size_t i = 0; i < wide.size(); ++i) {
        const wchar_t c = wide[i];
        if (c == L'\r' || c == L'\n') {
            lines += L"\r\n";
            if (c == L'\r' && i + 1 < wide.size() && wide[i + 1] == L'\n') ++i;
        } else {
            lines += c;
        }
    }
    return lines;
}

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

void ShowMessageBox(HWND mainWindow, const std::string& caption, const std::string& text) {
    MessageBoxW(OwnerFor(mainWindow), WithLineBreaks(text).c_str(), ToUtf16(caption).c_str(), MB_OK);
}

void ShowErrorBox(HWND mainWindow, const std::string& text) {
    static bool open = false;
    if (open) return;
    open = true;
    MessageBoxW(OwnerFor(mainWindow), WithLineBreaks(text).c_str(), ToUtf16(ApplicationTitle()).c_str(),
                MB_OK | MB_ICONERROR);
    open = false;
}

}  // namespace ztx::win32
