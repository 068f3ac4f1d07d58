// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8, which the game uses everywhere, to and from the UTF-16 of Windows'
// wide calls. Windows only.
#pragma once

#include <string>
#include <string_view>

namespace ztx {

std::wstring ToUtf16(std::string_view utf8);
std::string ToUtf8(std::wstring_view utf16);

}  // namespace ztx
