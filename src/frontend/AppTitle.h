// SPDX-License-Identifier: GPL-3.0-or-later
// The application's title, which captions its boxes and its taskbar entry.
#pragma once

#include <string>
#include <string_view>

namespace ztx::frontend {

// The program file's name without folder and extension, its first letter
// unchanged and the rest in lower case: "/usr/bin/ZENTRIX" gives "Zentrix".
std::string TitleOfProgram(std::string_view programPath);

}  // namespace ztx::frontend
