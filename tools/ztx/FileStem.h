// SPDX-License-Identifier: GPL-3.0-or-later
// A file's name without its folder and extension, which the tools name
// screens by.
#pragma once

#include <string>

#include "board/ScreenFile.h"

namespace ztx::tool {

// "maps/S.txt" gives "S".
inline std::string FileStem(const std::string& path) {
    const std::string name = SplitPath(path).name;
    return name.substr(0, name.find_last_of('.'));
}

}  // namespace ztx::tool
