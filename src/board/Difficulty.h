// SPDX-License-Identifier: GPL-3.0-or-later
// How fast and how long a screen runs: the player's choice on the title screen.
#pragma once

namespace ztx {

enum class Difficulty { Easy, Moderate, Hard };

}  // namespace ztx
