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
    window_ =
        CreateWindowExW(0, kClassName, title.c_str(), WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0,
                        0, 0, 0, nullptr, nullptr, instance, this);
    SetWindowRgn(window_, CreateRectRgn(0, 0, 0, 0), FALSE);
}

TaskbarEntry::~TaskbarEntry() { DestroyWindow(window_); }

void TaskbarEntry::Show() const { ShowWindow(window_, SW_SHOWNA); }

void TaskbarEntry::Minimize() {
    HideOthers();
    ShowWindow(window_, SW_MINIMIZE);
}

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
        // The system hides the windows a minimized window owns only on some
        // versions and not under Wine; done here, it holds on all.
        case WM_SYSCOMMAND:
            if ((wParam & 0xfff0) == SC_MINIMIZE) {
                Minimize();
                return 0;
            }
            if ((wParam & 0xfff0) == SC_RESTORE) {
                DefWindowProcW(window_, message, wParam, lParam);
                ShowOthers();
                return 0;
            }
            return DefWindowProcW(window_, message, wParam, lParam);
        case WM_SIZE:
            if (wParam == SIZE_RESTORED) ShowOthers();
            return 0;
        case WM_SETFOCUS:
            // Activated from the taskbar or Alt+Tab: the program's front
            // window takes over, the About box if it is open.
            if (main_ && !IsIconic(window_) && IsWindowVisible(Front())) SetActiveWindow(Front());
            return 0;
        case WM_CLOSE:
            if (main_) SendMessageW(main_, WM_CLOSE, 0, 0);
            return 0;
        default: return DefWindowProcW(window_, message, wParam, lParam);
    }
}

void TaskbarEntry::HideOthers() {
    if (!hidden_.empty()) return;
    front_ = Front();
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
    if (hidden_.empty()) return;
    for (HWND other : hidden_) ShowWindow(other, SW_SHOWNA);
    hidden_.clear();
    // Activated, the main window gives the keyboard focus back to the button
    // that had it.
    if (main_) SetForegroundWindow(Front());
}

// Once the others are hidden, this window is the last active of its own.
HWND TaskbarEntry::Front() const {
    HWND last = GetLastActivePopup(window_);
    return last != window_ ? last : front_;
}

}  // namespace ztx::win32
