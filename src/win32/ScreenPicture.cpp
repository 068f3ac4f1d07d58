// SPDX-License-Identifier: GPL-3.0-or-later
// A shared picture kept in a DIB section and drawn on a window.
#include "win32/ScreenPicture.h"

#include <cstring>

namespace ztx::win32 {

ScreenPicture::ScreenPicture(frontend::Size size) : size_(size) {
    // 32 bits a pixel, top row first: the shared picture's own layout, since
    // 0xAARRGGBB in memory is blue, green, red, alpha as BI_RGB wants.
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), size.width, -size.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bits_ = static_cast<frontend::Argb*>(bits);
    memory_ = CreateCompatibleDC(nullptr);
    previous_ = SelectObject(memory_, bitmap_);
}

ScreenPicture::~ScreenPicture() {
    SelectObject(memory_, previous_);
    DeleteDC(memory_);
    DeleteObject(bitmap_);
}

void ScreenPicture::Update(const frontend::Image& picture, const std::vector<frontend::Rect>& parts) {
    if (!bits_) return;
    GdiFlush();  // GDI may still be reading the bits for an earlier blit
    for (const frontend::Rect& part : parts) {
        const frontend::Rect inside = part.Intersected({0, 0, size_.width, size_.height});
        for (int y = inside.top; y < inside.Bottom(); ++y)
            std::memcpy(bits_ + static_cast<std::size_t>(y) * size_.width + inside.left,
                        picture.Row(y) + inside.left,
                        static_cast<std::size_t>(inside.width) * sizeof(frontend::Argb));
    }
}

void ScreenPicture::Present(HWND window, const std::vector<frontend::Rect>& parts) const {
    if (parts.empty()) return;
    HDC dc = GetDC(window);
    for (const frontend::Rect& part : parts) Blit(dc, part);
    ReleaseDC(window, dc);
}

void ScreenPicture::Paint(HDC dc, const RECT& area) const {
    // The picture pixels that the window's area touches.
    const int left = area.left / scale_, top = area.top / scale_;
    const int right = (area.right + scale_ - 1) / scale_, bottom = (area.bottom + scale_ - 1) / scale_;
    Blit(dc, {left, top, right - left, bottom - top});
}

void ScreenPicture::Blit(HDC dc, const frontend::Rect& part) const {
    if (scale_ == 1) {
        BitBlt(dc, part.left, part.top, part.width, part.height, memory_, part.left, part.top, SRCCOPY);
        return;
    }
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, part.left * scale_, part.top * scale_, part.width * scale_, part.height * scale_, memory_,
               part.left, part.top, part.width, part.height, SRCCOPY);
}

}  // namespace ztx::win32
