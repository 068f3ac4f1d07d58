// SPDX-License-Identifier: GPL-3.0-or-later
// The taskbar button and Alt+Tab entry.
#include "win32/TaskbarEntry.h"

namespace ztx::win32 {

namespace {

constexpr wchar_t kClassName[] = L"ZentrixApplication";

}  // namespace

TaskbarEntry::TaskbarEntry(HINSTANCE instance, const std::wstring& title, HICON icon) {
    WNDCLASSEXW type{};
    type.cbSize = sizeof type;
    type.lpfnWndProc = Procedure;
    type.hInstance = instance;
    type.hIcon = icon;
    type.hIconSm = icon;
    type.lpszClassName = kClassName;
    RegisterClassExW(&type);
    // A caption and a system menu give it its place on the taskbar; its
    // empty region keeps its frame off the screen.
    window_ = CreateWindowExW(0, kClassName, title.c_str(), WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0,
                              0, 0, 0, nullptr, nullptr, instance, this);
    SetWindowRgn(window_, CreateRectRgn(0, 0, 0, 0), FALSE);
}

TaskbarEntry::~TaskbarEntry() { DestroyWindow(window_); }

void TaskbarEntry::Show() const { ShowWindow(window_, SW_SHOWNA); }

void TaskbarEntry::Minimize() const { ShowWindow(window_, SW_MINIMIZE); }

LRESULT CALLBACK TaskbarEntry::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<TaskbarEntry*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self || !self->window_) return DefWindowProcW(window, message, wParam, lParam);
    return self->Handle(message, wParam, lParam);
}

LRESULT TaskbarEntry::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE:
            // The system hides owned windows with a minimized owner only on
            // some versions; done here, it holds on all.
            if (wParam == SIZE_MINIMIZED) HideOthers();
            if (wParam == SIZE_RESTORED) ShowOthers();
            return 0;
        case WM_SETFOCUS:
            // Activated from the taskbar or Alt+Tab: the program's front
            // window takes over, the About box if it is open.
            if (main_ && !IsIconic(window_)) SetActiveWindow(GetLastActivePopup(window_));
            return 0;
        case WM_CLOSE:
            if (main_) SendMessageW(main_, WM_CLOSE, 0, 0);
            return 0;
        default: return DefWindowProcW(window_, message, wParam, lParam);
    }
}

void TaskbarEntry::HideOthers() {
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND other, LPARAM self) {
            auto* entry = reinterpret_cast<TaskbarEntry*>(self);
            if (other != entry->window_ && IsWindowVisible(other)) {
                entry->hidden_.push_back(other);
                ShowWindow(other, SW_HIDE);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(this));
}

void TaskbarEntry::ShowOthers() {
    for (HWND other : hidden_) ShowWindow(other, SW_SHOWNA);
    hidden_.clear();
    if (main_) SetForegroundWindow(GetLastActivePopup(window_));
}

}  // namespace ztx::win32
