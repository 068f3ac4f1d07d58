// SPDX-License-Identifier: GPL-3.0-or-later
// What a level author should hear about a loaded screen: items the ball or
// the player can never use, and pieces that will not look right.
#pragma once

#include <string>
#include <vector>

#include "board/Game.h"

namespace ztx {

std::vector<std::string> ScreenWarnings(const Game& game);

}  // namespace ztx
