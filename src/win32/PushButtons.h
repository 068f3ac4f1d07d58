// SPDX-License-Identifier: GPL-3.0-or-later
// The five push buttons on the wood: native buttons, so they take the
// keyboard focus and are pressed as any Windows button is, drawn by us with
// the captions in the window's bitmap font, which a whole-factor scale keeps
// crisp and the same as in the game's other windows. The keyboard works only
// these buttons: Tab and Shift+Tab move the focus in their order, Enter and
// Space press the focused one, and an access key, alone or with Alt, presses
// its button.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <optional>

#include "frontend/BitmapFont.h"
#include "frontend/Controls.h"

namespace ztx::win32 {

class PushButtons {
public:
    PushButtons(HWND window, const frontend::BitmapFont& font,
                std::function<void(frontend::ButtonId)> onPress);

    // Lays the buttons out at the window's scale.
    void Place(int scale);
    // Where the button's top-right corner is on the window, in its pixels.
    POINT TopRight(frontend::ButtonId id) const;

    // A button's WM_COMMAND or WM_DRAWITEM; false when it was not one of ours.
    bool Command(WPARAM wParam);
    bool Draw(const DRAWITEMSTRUCT& item) const;
    // A key for the buttons, before it is dispatched; true when it was used.
    bool Key(const MSG& msg);

    // The focus goes back to the button that had it when the window was
    // last active; the first time, the first button.
    void KeepFocus();
    void RestoreFocus() const;

private:
    static constexpr int kFirstControlId = 100;
    std::optional<std::size_t> IndexOf(HWND control) const;
    void Press(std::size_t index);

    HWND window_;
    const frontend::BitmapFont& font_;
    std::function<void(frontend::ButtonId)> onPress_;
    std::array<HWND, frontend::kButtons.size()> buttons_{};
    std::size_t focused_ = 0;
    int scale_ = 1;
};

}  // namespace ztx::win32
