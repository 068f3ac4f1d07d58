// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the screen folders.
#include "board/ScreenFolderChoice.h"

#include "board/SystemFiles.h"

namespace ztx {

namespace {

// Tried rather than read from permissions, which tell neither Windows'
// access lists nor a read-only mount.
bool CanCreateFilesIn(const std::string& folder, FileLayer& files) {
    std::string probe;
    const int fd = files.CreateTemporary(folder, probe);
    if (fd < 0) return false;
    files.Close(fd);
    files.Remove(probe);
    return true;
}

}  // namespace

ScreenFolders ChooseScreenFolders(const std::string& startFolder, const std::string& shippedFolder,
                                  const std::string& playerDataFolder, FileLayer& files) {
    const std::string started = startFolder + "/Levels";
    const std::string players = playerDataFolder + "/zentrix/Levels";
    if (os::Exists(started)) return {started, CanCreateFilesIn(started, files) ? started : players};
    if (os::Exists(shippedFolder)) return {shippedFolder, players};
    return {started, started};
}

}  // namespace ztx
