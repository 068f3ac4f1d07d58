// SPDX-License-Identifier: GPL-3.0-or-later
// Text written between double quotes as C writes it.
#pragma once

#include <string>

namespace ztx::frontend {

// "a\"b" for a"b; \r, \n, \t, \\ and \" by name, other control bytes octal.
std::string Quoted(const std::string& text);

}  // namespace ztx::frontend
