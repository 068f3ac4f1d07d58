// SPDX-License-Identifier: GPL-3.0-or-later
// A screen's board drawn as the game draws it, into a picture: the tool
// side of `ztx render`.
#pragma once

#include <string>

#include "frontend/Image.h"

namespace ztx {

// Loads the screen file through the game and draws its board from `sheet`
// (tile i at column i % 4, row i / 4), scaled `scale` times by nearest
// neighbour. Fails with the game's own load messages.
frontend::Image DrawBoardPicture(const std::string& screenFile, const frontend::Image& sheet, int scale);

}  // namespace ztx
