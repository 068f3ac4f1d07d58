// SPDX-License-Identifier: GPL-3.0-or-later
// Screens drawn as text: 18 lines of 30 characters, one per cell of the
// field ('#' wall, 'o' pill, 'T' teleport ...); lines starting with ';' are
// notes. The legend is in LevelMap.cpp and in the README.
#pragma once

#include <istream>
#include <string>
#include <vector>

#include "board/Game.h"

namespace ztx {

// The map's rows; names the first fault in `problem` and returns no rows.
std::vector<std::string> ReadMap(std::istream& in, std::string& problem);

// Replaces the grid with the map; walls are joined as the designer joins
// them. The margin stays empty.
void DrawMap(Game& game, const std::vector<std::string>& rows);

}  // namespace ztx
