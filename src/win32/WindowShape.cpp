// SPDX-License-Identifier: GPL-3.0-or-later
// Window outlines as regions, and the screen's scaling.
#include "win32/WindowShape.h"

#include <vector>

namespace ztx::win32 {

namespace {

constexpr double kUnscaledDpi = 96.0;

// Asked of the window where the system knows each screen's own scaling
// (Windows 10 from 1607 on), else of the whole desktop.
UINT DpiOf(HWND window) {
    using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow = reinterpret_cast<GetDpiForWindowFn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (getDpiForWindow) return getDpiForWindow(window);
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return static_cast<UINT>(dpi);
}

}  // namespace

void CutToOutline(HWND window, const frontend::Outline& outline, int scale) {
    // One rectangle for each run of rows, built at once rather than combined.
    std::vector<char> data(sizeof(RGNDATAHEADER) + outline.size() * sizeof(RECT));
    auto* region = reinterpret_cast<RGNDATA*>(data.data());
    region->rdh = {sizeof(RGNDATAHEADER), RDH_RECTANGLES, static_cast<DWORD>(outline.size()), 0, {}};
    auto* rects = reinterpret_cast<RECT*>(region->Buffer);
    RECT bounds{};
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const frontend::Rect& run = outline[i];
        rects[i] = {run.left * scale, run.top * scale, run.Right() * scale, run.Bottom() * scale};
        UnionRect(&bounds, &bounds, &rects[i]);
    }
    region->rdh.rcBound = bounds;
    SetWindowRgn(window, ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()), region), TRUE);
}

int WindowScale(HWND window, frontend::Size size, UINT dpi) {
    const frontend::Rect screen = ScreenOf(window);
    return frontend::WholeScale((dpi ? dpi : DpiOf(window)) / kUnscaledDpi, size,
                                {screen.width, screen.height});
}

frontend::Rect ScreenOf(HWND window) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &info);
    const RECT& r = info.rcMonitor;
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

}  // namespace ztx::win32
