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
    void SetMainWindow(HWND main) { main_ = front_ = main; }
    void Show() const;
    void Minimize();

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void HideOthers();
    void ShowOthers();
    // The program's window to activate in place of this one: the main
    // window, or the About box while it is open.
    HWND Front() const;

    HWND window_ = nullptr;
    HWND main_ = nullptr;
    HWND front_ = nullptr;  // the one last active before the others were hidden
    std::vector<HWND> hidden_;
};

}  // namespace ztx::win32
