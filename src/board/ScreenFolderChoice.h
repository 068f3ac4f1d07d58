// SPDX-License-Identifier: GPL-3.0-or-later
// Where a desktop game finds its screens, from the folders it knows.
#pragma once

#include <string>

#include "board/FileLayer.h"
#include "board/Platform.h"

namespace ztx {

// The `Levels` folder under the start folder, for both the shipped screens
// and the player's own; the player's own go to `zentrix/Levels` under their
// data folder instead when the game cannot create files there (a copy
// unzipped where a standard user may not write). When the start folder has
// no `Levels` but `shippedFolder` exists, as for a copy installed elsewhere
// or started from a shortcut, the shipped screens are read there and the
// player's own kept in their data folder. With neither, the start folder's,
// whose absence the game reports.
ScreenFolders ChooseScreenFolders(const std::string& startFolder, const std::string& shippedFolder,
                                  const std::string& playerDataFolder, FileLayer& files = SystemFiles());

}  // namespace ztx
