// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the screen folders.
#include "board/ScreenFolderChoice.h"

#include "board/SystemFiles.h"

namespace ztx {

ScreenFolders ChooseScreenFolders(const std::string& startFolder, const std::string& programFolder,
                                  const std::string& playerDataFolder) {
    const std::string started = startFolder + "/Levels";
    const std::string shipped = programFolder + "/Levels";
    if (os::Exists(started) || !os::Exists(shipped)) return {started, started};
    return {shipped, playerDataFolder + "/zentrix/Levels"};
}

}  // namespace ztx
