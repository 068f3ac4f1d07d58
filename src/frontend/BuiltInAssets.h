// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures and sounds built into a program that carries its assets
// inside itself (the Windows game and the command-line tool).
#pragma once

#include <string_view>

#include "frontend/Pictures.h"

namespace ztx::frontend {

// The asset of that file name; empty when none was built in.
AssetBytes BuiltInAsset(std::string_view name);

}  // namespace ztx::frontend
