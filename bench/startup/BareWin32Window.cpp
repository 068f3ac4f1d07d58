// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the Windows window's start-up time and memory: a bare Win32
// window of the game's size, painted by the system. Given an interval in
// milliseconds (bare_window.exe 40), also the floor for CPU in play, done
// the way the game does it: a message loop that waits for the next step's
// time or a message, moves a 16 × 16 square one step along a row in a DIB
// section and blits what changed onto the window; and a system timer that
// every 160 ms blits a rectangle the size of the clock's label.
#include <windows.h>

#include <cwchar>

namespace {

constexpr int kWidth = 584, kHeight = 552;
constexpr int kSquare = 16, kSteps = 30;
constexpr RECT kLabel{236, 60, 236 + 69, 60 + 24};
constexpr UINT_PTR kClockTimer = 1;

HDC picture = nullptr;  // the window's picture: a memory DC holding a DIB section
int step = 0;
int seconds = 0;

RECT Square() {
    const int left = 56 + kSquare * step;
    return {left, 138, left + kSquare, 138 + kSquare};
}

void Fill(const RECT& r, int colour) { FillRect(picture, &r, static_cast<HBRUSH>(GetStockObject(colour))); }

void Present(HWND window, const RECT& r) {
    HDC dc = GetDC(window);
    BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, picture, r.left, r.top, SRCCOPY);
    ReleaseDC(window, dc);
}

void MakePicture() {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), kWidth, -kHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    picture = CreateCompatibleDC(nullptr);
    SelectObject(picture, bitmap);
    Fill({0, 0, kWidth, kHeight}, DKGRAY_BRUSH);
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_DESTROY: PostQuitMessage(0); return 0;
        case WM_TIMER:
            Fill(kLabel, (++seconds % 2) ? BLACK_BRUSH : WHITE_BRUSH);
            GdiFlush();
            Present(window, kLabel);
            return 0;
        case WM_PAINT:
            if (picture) {
                PAINTSTRUCT paint;
                HDC dc = BeginPaint(window, &paint);
                BitBlt(dc, 0, 0, kWidth, kHeight, picture, 0, 0, SRCCOPY);
                EndPaint(window, &paint);
                return 0;
            }
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

ULONGLONG Now() { return GetTickCount64(); }

int Run(HWND window, int intervalMs) {
    MakePicture();
    SetTimer(window, kClockTimer, 160, nullptr);
    ULONGLONG due = Now() + intervalMs;
    for (;;) {
        const ULONGLONG now = Now();
        if (now >= due) {
            due = now + intervalMs;
            RECT changed = Square();
            Fill(changed, DKGRAY_BRUSH);
            step = (step + 1) % kSteps;
            const RECT square = Square();
            Fill(square, WHITE_BRUSH);
            UnionRect(&changed, &changed, &square);
            GdiFlush();
            Present(window, changed);
            continue;
        }
        MSG msg;
        if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) return static_cast<int>(msg.wParam);
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
            continue;
        }
        MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(due - now), QS_ALLINPUT,
                                    MWMO_INPUTAVAILABLE);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR arguments, int show) {
    WNDCLASSW type{};
    type.lpfnWndProc = Procedure;
    type.hInstance = instance;
    type.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    type.lpszClassName = L"BareWindow";
    RegisterClassW(&type);
    HWND window = CreateWindowExW(0, L"BareWindow", L"Bare", WS_POPUP, CW_USEDEFAULT, CW_USEDEFAULT, kWidth,
                                  kHeight, nullptr, nullptr, instance, nullptr);
    ShowWindow(window, show);
    const int intervalMs = static_cast<int>(std::wcstol(arguments, nullptr, 10));
    if (intervalMs > 0) return Run(window, intervalMs);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
    return static_cast<int>(msg.wParam);
}
