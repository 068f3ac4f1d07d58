// SPDX-License-Identifier: GPL-3.0-or-later
// The About box.
#include "win32/AboutBox.h"

#include <iterator>

#include "board/WideText.h"
#include "frontend/BitmapFont.h"
#include "frontend/Layout.h"
#include "frontend/PictureNames.h"
#include "frontend/Shapes.h"
#include "win32/ScreenPicture.h"
#include "win32/WindowShape.h"

namespace ztx::win32 {

namespace {

// Draws the whole box into an off-screen bitmap, once for each scale, and answers WM_PAINT by
// copying from it. ShowModal builds that bitmap, disables the owner and runs the shared message
// loop until open_ turns false; the OK button, Enter, the access key and WM_CLOSE end the showing
// through Close. Keys have to be offered to Key before they are dispatched, while mouse and paint
// messages come in through Procedure and Handle. A DPI change calls Build again, which replaces
// the bitmap, the button's font and the window's outline together.
constexpr wchar_t kClassName[] = L"ZentrixAbout";

// A plain sans-serif at a character height in pixels: Arial, whose letters
// are as wide as those of the face the game's Linux window finds, so that
// the texts wrap as there; on a system without it the first face at hand.
HFONT SansSerif(int pixelHeight, bool bold) {
    static const wchar_t* const kFaces[] = {L"Arial", L"Nimbus Sans", L"Liberation Sans", L"MS Sans Serif"};
    HDC probe = CreateCompatibleDC(nullptr);
    HFONT found = nullptr;
    // CreateFontW succeeds even for a face that is not installed, and GDI then substitutes
    // another. So each font is selected into a scratch device context and the name GDI really
    // chose is compared with the one asked for. Without Arial, its substitute is deleted and
    // Nimbus Sans is tried; the last name is kept whatever GDI picks, so the loop does not run out
    // without a choice.
    for (const wchar_t* face : kFaces) {
        // A negative height asks for the height of the characters themselves; a positive one would
        // include the internal leading and give smaller letters.
        HFONT font = CreateFontW(-pixelHeight, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                 DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                 VARIABLE_PITCH | FF_SWISS, face);
        HGDIOBJ before = SelectObject(probe, font);
        wchar_t chosen[LF_FACESIZE] = {};
        GetTextFaceW(probe, LF_FACESIZE, chosen);
        SelectObject(probe, before);
        if (lstrcmpiW(chosen, face) == 0 || face == kFaces[std::size(kFaces) - 1]) {
            found = font;
            break;
        }
        DeleteObject(font);
    }
    DeleteDC(probe);
    // The caller owns the font and has to delete it.
    return found;
}

// The halves are read as signed: while the mouse is captured it can be left of or above the
// window, and 0xFFFE then means -2, not 65534.
POINT ClientPoint(LPARAM lParam) {
    return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

}  // namespace

// The window is created hidden, and the button without a size or font. Both are finished by the
// first Build, which is not skipped because scale_ starts at 0.
AboutBox::AboutBox(HINSTANCE instance, HWND owner, const frontend::PictureBook& pictures, MessageLoop& loop)
    : owner_(owner), loop_(loop), ball_(pictures.Load(frontend::pictures::kAboutBall)) {
    WNDCLASSEXW type{};
    type.cbSize = sizeof type;
    type.lpfnWndProc = Procedure;
    type.hInstance = instance;
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    type.lpszClassName = kClassName;
    RegisterClassExW(&type);
    window_ = CreateWindowExW(0, kClassName, ToUtf16(frontend::kAboutCaption).c_str(), WS_POPUP, 0, 0,
                              frontend::kAboutSize.width, frontend::kAboutSize.height, owner, nullptr,
                              instance, this);
    ok_ = CreateWindowExW(0, L"BUTTON", ToUtf16(frontend::kAboutOk).c_str(),
                          WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 0, 0, 0, window_,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDOK)), instance, nullptr);
    canvas_ = CreateCompatibleDC(nullptr);
}

AboutBox::~AboutBox() {
    // The OK button goes with its parent window, so nothing uses buttonFont_ when it is deleted
    // below. A bitmap cannot be deleted while it is selected, hence the canvas first gets its
    // default one back.
    DestroyWindow(window_);
    if (canvasBitmap_) {
        SelectObject(canvas_, canvasDefault_);
        DeleteObject(canvasBitmap_);
    }
    DeleteDC(canvas_);
    if (buttonFont_) DeleteObject(buttonFont_);
}

void AboutBox::ShowModal() {
    // Build sets scale_, which the centring below multiplies by, so it has to come first.
    Build(WindowScale(owner_, frontend::kAboutSize));
    if (!shownBefore_) {
        shownBefore_ = true;
        const frontend::Point at = frontend::CentredOn(
            ScreenOf(owner_), {frontend::kAboutSize.width * scale_, frontend::kAboutSize.height * scale_});
        SetWindowPos(window_, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // A disabled owner takes no mouse or keyboard input, which makes the box modal, yet the nested
    // loop still delivers its other messages.
    EnableWindow(owner_, FALSE);
    ShowWindow(window_, SW_SHOW);
    SetFocus(ok_);
    // Must be set before the loop starts, whose end condition is !open_.
    open_ = true;
    loop_.RunUntil([this] { return !open_; });
    // The owner first, so that it, not another program, is activated next.
    EnableWindow(owner_, TRUE);
    ShowWindow(window_, SW_HIDE);
}

bool AboutBox::Key(const MSG& msg) {
    if (!open_ || (msg.hwnd != window_ && msg.hwnd != ok_)) return false;
    switch (msg.message) {
        case WM_KEYDOWN:
            if (msg.wParam == VK_RETURN) Close();
            if (msg.wParam == VK_TAB) SetFocus(ok_);
            // Escape counts as used although it does nothing, so it goes no further. Tab leads
            // back to OK, the only control here.
            return msg.wParam == VK_RETURN || msg.wParam == VK_ESCAPE || msg.wParam == VK_TAB;
        case WM_CHAR:
        case WM_SYSCHAR:
            if (static_cast<char>(towlower(static_cast<wchar_t>(msg.wParam))) !=
                frontend::AccessKey(frontend::kAboutOk))
                return false;
            Close();
            return true;
        default: return false;
    }
}

LRESULT CALLBACK AboutBox::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<AboutBox*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // window_ stays null until CreateWindowExW returns, so messages sent during creation get the
    // default treatment, including WM_NCCREATE, whose default result lets the creation go on.
    if (!self || !self->window_) return DefWindowProcW(window, message, wParam, lParam);
    return self->Handle(message, wParam, lParam);
}

LRESULT AboutBox::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(window_, &paint);
            const RECT& r = paint.rcPaint;
            BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, canvas_, r.left, r.top, SRCCOPY);
            EndPaint(window_, &paint);
            return 0;
        }
        // Reports the background as erased, because WM_PAINT copies finished pixels over it;
        // erasing first would flicker.
        case WM_ERASEBKGND: return 1;
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK && HIWORD(wParam) == BN_CLICKED) Close();
            return 0;
        case WM_CLOSE:
            Close();
            return 0;  // Alt+F4, as OK
        // Dragging by the picture, with any button: the pressed point stays
        // under the cursor.
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            dragging_ = true;
            dragOffset_ = ClientPoint(lParam);
            SetCapture(window_);
            return 0;
        case WM_MOUSEMOVE:
            if (dragging_) {
                // Screen coordinates are used because client ones shift as the window moves. The
                // window has no frame, so its corner is the cursor less the pressed point: pressed
                // at (30, 20) with the cursor now at (500, 400), it goes to (470, 380).
                const DWORD at = GetMessagePos();
                SetWindowPos(window_, nullptr, static_cast<short>(LOWORD(at)) - dragOffset_.x,
                             static_cast<short>(HIWORD(at)) - dragOffset_.y, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            }
            return 0;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP:
            if (dragging_) ReleaseCapture();
            return 0;
        // Ends the drag both after ReleaseCapture above and when another window takes the capture.
        case WM_CAPTURECHANGED: dragging_ = false; return 0;
        case WM_DPICHANGED: {
            const auto* suggested = reinterpret_cast<const RECT*>(lParam);
            SetWindowPos(window_, nullptr, suggested->left, suggested->top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            // Only the suggested position is used; the size follows from the whole-number scale
            // for the new DPI in the high word.
            Build(WindowScale(window_, frontend::kAboutSize, HIWORD(wParam)));
            return 0;
        }
        default: return DefWindowProcW(window_, message, wParam, lParam);
    }
}

void AboutBox::Build(int scale) {
    if (scale == scale_) return;
    scale_ = scale;
    const int width = frontend::kAboutSize.width * scale, height = frontend::kAboutSize.height * scale;

    // The ball unscaled from the top-left corner; the strip beyond it lies
    // outside the ellipse.
    frontend::Image picture(frontend::kAboutSize.width, frontend::kAboutSize.height, frontend::kOpaqueBlack);
    picture.Draw(ball_, {0, 0});
    ScreenPicture ball(frontend::kAboutSize);
    ball.Update(picture, {picture.Bounds()});
    ball.SetScale(scale);

    HDC screen = GetDC(nullptr);
    // Made to match the screen, since a bitmap compatible with a new memory device context would
    // be monochrome.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    // The first time this returns the canvas's default bitmap, kept for the destructor; later it
    // returns the previous canvasBitmap_, which is then free to be deleted.
    HGDIOBJ replaced = SelectObject(canvas_, bitmap);
    if (canvasBitmap_) {
        DeleteObject(canvasBitmap_);
    } else {
        canvasDefault_ = replaced;
    }
    canvasBitmap_ = bitmap;
    ball.Paint(canvas_, {0, 0, width, height});

    // The texts at their places, wrapped to their widths and lines.
    SetBkMode(canvas_, TRANSPARENT);
    SetTextColor(canvas_, RGB(255, 255, 255));
    for (const frontend::AboutText& text : frontend::kAboutTexts) {
        HFONT font = SansSerif(text.pixelHeight * scale, text.bold);
        HGDIOBJ before = SelectObject(canvas_, font);
        TEXTMETRICW metrics;
        GetTextMetricsW(canvas_, &metrics);
        // The height allows exactly the given number of lines, and DrawTextW clips the rest: with
        // a text height of 15, a leading of 1 and 3 lines, the rectangle is 48 pixels high.
        RECT place{text.at.x * scale, text.at.y * scale, (text.at.x + text.width) * scale,
                   text.at.y * scale + text.lines * (metrics.tmHeight + metrics.tmExternalLeading)};
        const std::wstring wide = ToUtf16(text.text);
        DrawTextW(canvas_, wide.c_str(), static_cast<int>(wide.size()), &place,
                  DT_LEFT | DT_TOP | DT_NOPREFIX | (text.lines > 1 ? DT_WORDBREAK : DT_SINGLELINE));
        SelectObject(canvas_, before);
        DeleteObject(font);
    }

    if (buttonFont_) DeleteObject(buttonFont_);
    buttonFont_ = SansSerif(frontend::kMenuTextHeight * scale, false);
    SendMessageW(ok_, WM_SETFONT, reinterpret_cast<WPARAM>(buttonFont_), TRUE);
    const frontend::Rect& ok = frontend::kAboutOkButton;
    SetWindowPos(ok_, nullptr, ok.left * scale, ok.top * scale, ok.width * scale, ok.height * scale,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(window_, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CutToOutline(window_, frontend::AboutBoxOutline(), scale);
    InvalidateRect(window_, nullptr, FALSE);
}

}  // namespace ztx::win32
