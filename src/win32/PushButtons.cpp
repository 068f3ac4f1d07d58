// SPDX-License-Identifier: GPL-3.0-or-later
// The push buttons on the wood: placed, drawn and worked from the keyboard.
#include "win32/PushButtons.h"

#include "board/WideText.h"

namespace ztx::win32 {

namespace {

// COLORREF keeps red in its lowest byte while Argb keeps blue there, so the channels are taken
// apart and packed anew.
frontend::Argb ArgbOf(COLORREF colour) {
    return frontend::Opaque(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

// Puts a shared picture on a device context at the point, pixel for pixel.
void DrawPicture(HDC dc, POINT at, const frontend::Image& picture) {
    BITMAPINFO info{};
    // The negative height marks the rows as running top first; a positive one would draw the
    // picture upside down.
    info.bmiHeader = {
        sizeof(BITMAPINFOHEADER), picture.Width(), -picture.Height(), 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    SetDIBitsToDevice(dc, at.x, at.y, static_cast<DWORD>(picture.Width()),
                      static_cast<DWORD>(picture.Height()), 0, 0, 0, static_cast<UINT>(picture.Height()),
                      picture.Data(), &info, DIB_RGB_COLORS);
}

}  // namespace

// The font is held by reference and must outlive this object. A button's place in buttons_ is also
// its place in kButtons, its control ID less kFirstControlId and its ButtonId value, so these
// orders must stay in step: index 2 has ID 102.
PushButtons::PushButtons(HWND window, const frontend::BitmapFont& font,
                         std::function<void(frontend::ButtonId)> onPress)
    : window_(window), font_(font), onPress_(std::move(onPress)) {
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE));
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        // Created in the focus order; the caption serves screen readers, the
        // drawing is ours.
        buttons_[i] = CreateWindowExW(0, L"BUTTON", ToUtf16(frontend::kButtons[i].caption).c_str(),
                                      WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, 0, 0, 0, 0, window,
                                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstControlId + i)),
                                      instance, nullptr);
    }
    // The buttons were created with no size; this gives them their first real one.
    Place(1);
}

void PushButtons::Place(int scale) {
    scale_ = scale;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const frontend::Rect& r = frontend::kButtons[i].rect;
        SetWindowPos(buttons_[i], nullptr, r.left * scale, r.top * scale, r.width * scale, r.height * scale,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// The point is relative to the window, so it needs converting before it can serve as a screen
// position, such as PopupMenu::Choose takes.
POINT PushButtons::TopRight(frontend::ButtonId id) const {
    const frontend::Rect& r = frontend::Button(id).rect;
    return {r.Right() * scale_, r.top * scale_};
}

bool PushButtons::Command(WPARAM wParam) {
    // The low word is the control ID, the high word the notification. Notifications other than a
    // click are claimed too, but do nothing.
    const int index = LOWORD(wParam) - kFirstControlId;
    if (index < 0 || index >= static_cast<int>(buttons_.size())) return false;
    if (HIWORD(wParam) == BN_CLICKED) Press(static_cast<std::size_t>(index));
    return true;
}

bool PushButtons::Draw(const DRAWITEMSTRUCT& item) const {
    const std::optional<std::size_t> index = IndexOf(item.hwndItem);
    if (!index) return false;
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    const bool focused = (item.itemState & ODS_FOCUS) != 0;
    HDC dc = item.hDC;
    RECT frame = item.rcItem;
    FillRect(dc, &frame, GetSysColorBrush(COLOR_BTNFACE));
    // The focused button is the one Enter presses: a dark outline marks it.
    if (focused) {
        FrameRect(dc, &frame, GetSysColorBrush(COLOR_WINDOWFRAME));
        InflateRect(&frame, -1, -1);
    }
    DrawFrameControl(dc, &frame, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));

    const frontend::ButtonControl& place = frontend::kButtons[*index];
    const int width = font_.TextWidth(place.caption);
    // The caption's background is the button's face colour because DrawPicture copies every pixel
    // without blending.
    frontend::Image caption(width * scale_, font_.Height() * scale_, ArgbOf(GetSysColor(COLOR_BTNFACE)));
    font_.Draw(caption, {0, 0}, place.caption, ArgbOf(GetSysColor(COLOR_BTNTEXT)), scale_);
    // Placed as in the game's other windows; a pressed button's caption
    // moves down and right by one pixel.
    const int shift = pressed ? scale_ : 0;
    // Halving comes before scaling, so the caption stays on whole picture pixels: a spare width of
    // 35 at scale 2 gives 17 * 2 = 34, not 35. Measuring from rcItem rather than frame keeps the
    // caption still when the focus outline shrinks the frame.
    DrawPicture(dc,
                {item.rcItem.left + (place.rect.width - width) / 2 * scale_ + shift,
                 item.rcItem.top + (place.rect.height - font_.Ascent()) / 2 * scale_ + shift},
                caption);
    if (focused && (item.itemState & ODS_NOFOCUSRECT) == 0) {
        RECT cue = item.rcItem;
        InflateRect(&cue, -4 * scale_, -4 * scale_);
        // DrawFocusRect inverts pixels, so it must come after the face and caption, once per
        // drawing; a second call would erase it.
        DrawFocusRect(dc, &cue);
    }
    return true;
}

bool PushButtons::Key(const MSG& msg) {
    if (msg.hwnd != window_ && !IndexOf(msg.hwnd)) return false;
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_TAB) {
        const std::size_t count = buttons_.size();
        const std::optional<std::size_t> current = IndexOf(GetFocus());
        const std::size_t from = current.value_or(focused_);
        const bool back = GetKeyState(VK_SHIFT) < 0;
        // Adding count - 1 steps back without taking the unsigned index below zero: with five
        // buttons, Shift+Tab on index 0 gives (0 + 4) % 5 = 4.
        SetFocus(buttons_[(from + (back ? count - 1 : 1)) % count]);
        return true;
    }
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN) {
        if (const std::optional<std::size_t> current = IndexOf(GetFocus())) Press(*current);
        return true;
    }
    // These messages come from TranslateMessage, so a letter's key-down must fall through to false
    // here for its access key to work.
    if (msg.message == WM_CHAR || msg.message == WM_SYSCHAR) {
        const wchar_t typed = static_cast<wchar_t>(msg.wParam);
        for (std::size_t i = 0; i < buttons_.size(); ++i) {
            const char key = frontend::AccessKey(frontend::kButtons[i].caption);
            if (key != 0 && static_cast<wchar_t>(key) == towlower(typed)) {
                SetFocus(buttons_[i]);
                Press(i);
                return true;
            }
        }
    }
    return false;
}

// Call this while a button still has the focus; otherwise the earlier index stays.
void PushButtons::KeepFocus() {
    if (const std::optional<std::size_t> current = IndexOf(GetFocus())) focused_ = *current;
}

void PushButtons::RestoreFocus() const { SetFocus(buttons_[focused_]); }

std::optional<std::size_t> PushButtons::IndexOf(HWND control) const {
    // GetFocus can return null, which must not match an empty entry.
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (control != nullptr && buttons_[i] == control) return i;
    return std::nullopt;
}

void PushButtons::Press(std::size_t index) {
    // Recorded before the callback, which may open a menu and return only after it closes.
    focused_ = index;
    onPress_(static_cast<frontend::ButtonId>(index));
}

}  // namespace ztx::win32
