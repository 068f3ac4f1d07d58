// SPDX-License-Identifier: GPL-3.0-or-later
// A picture of the shared front end on a window: kept in a DIB section and
// put on the screen part by part, each picture pixel a square of the
// window's scale, by nearest neighbour so that pixel art stays crisp.
#pragma once

#include <windows.h>

#include <vector>

#include "frontend/Image.h"

namespace ztx::win32 {

class ScreenPicture {
public:
    explicit ScreenPicture(frontend::Size size);
    ~ScreenPicture();
    ScreenPicture(const ScreenPicture&) = delete;
    ScreenPicture& operator=(const ScreenPicture&) = delete;

    void SetScale(int scale) { scale_ = scale; }
    int Scale() const { return scale_; }

    // Takes in the parts of the picture that changed.
    void Update(const frontend::Image& picture, const std::vector<frontend::Rect>& parts);
    // Draws those parts on the window now, rather than waiting for it to paint.
    void Present(HWND window, const std::vector<frontend::Rect>& parts) const;
    // Draws what the window's own painting asks for, in window pixels.
    void Paint(HDC dc, const RECT& area) const;

private:
    void Blit(HDC dc, const frontend::Rect& part) const;

    frontend::Size size_;
    int scale_ = 1;
    HDC memory_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    frontend::Argb* bits_ = nullptr;
};

}  // namespace ztx::win32
