// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: a second borderless window cut to an ellipse around the
// grey ball, naming the game and its credits, with an OK button. It is shown
// modally in a nested run of the application's own loop, so the ball and the
// clock go on behind it. The same box serves every showing.
#pragma once

#include <windows.h>

#include "frontend/Image.h"
#include "frontend/Pictures.h"
#include "win32/MessageLoop.h"

namespace ztx::win32 {

class AboutBox {
public:
    AboutBox(HINSTANCE instance, HWND owner, const frontend::PictureBook& pictures, MessageLoop& loop);
    ~AboutBox();
    AboutBox(const AboutBox&) = delete;
    AboutBox& operator=(const AboutBox&) = delete;

    // Shows the box until OK is pressed: centred the first time, then where
    // it was left.
    void ShowModal();
    bool IsOpen() const { return open_; }
    // A key for the box, before it is dispatched; true when it was used.
    // Enter presses OK as Space does; Escape does not close the box.
    bool Key(const MSG& msg);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    // Draws the ball and the texts at the scale and cuts the window to shape.
    void Build(int scale);
    void Close() { open_ = false; }

    HWND owner_;
    MessageLoop& loop_;
    frontend::Image ball_;
    HWND window_ = nullptr;
    HWND ok_ = nullptr;
    HFONT buttonFont_ = nullptr;
    HDC canvas_ = nullptr;  // the box as shown, at its scale
    HBITMAP canvasBitmap_ = nullptr;
    HGDIOBJ canvasDefault_ = nullptr;
    int scale_ = 0;
    bool shownBefore_ = false;
    bool open_ = false;
    bool dragging_ = false;
    POINT dragOffset_{};
};

}  // namespace ztx::win32
