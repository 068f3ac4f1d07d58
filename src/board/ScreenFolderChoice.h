// SPDX-License-Identifier: GPL-3.0-or-later
// Where a desktop game finds its screens, from the folders it knows.
#pragma once

#include <string>

#include "board/Platform.h"

namespace ztx {

// The `Levels` folder under the start folder, for both the shipped screens
// and the player's own. When the start folder has none but the program's
// folder has, as for a copy installed elsewhere or started from a shortcut,
// the shipped screens are read beside the program and the player's own kept
// in `zentrix/Levels` under their data folder. With neither, the start
// folder's, whose absence the game reports.
ScreenFolders ChooseScreenFolders(const std::string& startFolder, const std::string& programFolder,
                                  const std::string& playerDataFolder);

}  // namespace ztx
