// SPDX-License-Identifier: GPL-3.0-or-later
// Cutting a borderless window to its outline, and how large its pixels are
// on the screen it is on.
#pragma once

#include <windows.h>

#include "frontend/Geometry.h"
#include "frontend/Shapes.h"

namespace ztx::win32 {

// Gives the window the outline, each pixel a square of scale x scale; the
// window owns the region from then on.
void CutToOutline(HWND window, const frontend::Outline& outline, int scale);

// The whole factor the window's pictures are drawn at: its screen's display
// scaling in dots per inch (asked of the system when 0), as far as a window
// of this size still fits that screen.
int WindowScale(HWND window, frontend::Size size, UINT dpi = 0);

// The rectangle of the screen the window is on.
frontend::Rect ScreenOf(HWND window);

}  // namespace ztx::win32
