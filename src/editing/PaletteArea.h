// The palette strip's shared step: wiping it before a face is drawn anew.
#pragma once

#include "board/Platform.h"

namespace ztx {

// Wider and higher than the strip, so every slot and marker goes.
inline void WipePalette(Platform& platform) { platform.FillRect(Surface::Palette, 0, 0, 400, 400); }

}  // namespace ztx
