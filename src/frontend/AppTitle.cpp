// SPDX-License-Identifier: GPL-3.0-or-later
// The application's title from its program file's name.
#include "frontend/AppTitle.h"

#include <cctype>

namespace ztx::frontend {

std::string TitleOfProgram(std::string_view programPath) {
    // Both separators: a Windows path may hold either.
    const std::size_t slash = programPath.find_last_of("/\\");
    std::string name(slash == std::string_view::npos ? programPath : programPath.substr(slash + 1));
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string::npos) name.erase(dot);
    for (std::size_t i = 1; i < name.size(); ++i)
        name[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
    return name;
}

}  // namespace ztx::frontend
