// SPDX-License-Identifier: GPL-3.0-or-later
// The palette strip's layout, and wiping it before a face is drawn anew.
#pragma once

#include "board/Platform.h"

namespace ztx {

// A slot is an item's tile with room for the marker on its right.
inline constexpr int kSlotWidth = 32;
inline constexpr int kSlotHeight = 16;

// Wider and higher than the strip, so every slot and marker goes.
inline constexpr int kPaletteWipeSize = 400;

inline void WipePalette(Platform& platform) {
    platform.FillRect(Surface::Palette, 0, 0, kPaletteWipeSize, kPaletteWipeSize);
}

}  // namespace ztx
