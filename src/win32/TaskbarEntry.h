// SPDX-License-Identifier: GPL-3.0-or-later
// The program's taskbar button and Alt+Tab entry, as the classic Windows
// toolkits make them: a window of no size and no visible pixel that owns
// the program's windows and carries the application's title, while the main
// window keeps its own caption (an owned window has no entry of its own).
// Minimizing the program minimizes this window and hides the others; the
// taskbar button brings them back.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace ztx::win32 {

class TaskbarEntry {
public:
    TaskbarEntry(HINSTANCE instance, const std::wstring& title, HICON icon);
    ~TaskbarEntry();
    TaskbarEntry(const TaskbarEntry&) = delete;
    TaskbarEntry& operator=(const TaskbarEntry&) = delete;

    HWND Handle() const { return window_; }
    // The window that closing from the taskbar closes and that takes the
    // activation this one is given.
    void SetMainWindow(HWND main) { main_ = main; }
    void Show() const;
    void Minimize();

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void HideOthers();
    void ShowOthers();

    HWND window_ = nullptr;
    HWND main_ = nullptr;
    std::vector<HWND> hidden_;
};

}  // namespace ztx::win32
