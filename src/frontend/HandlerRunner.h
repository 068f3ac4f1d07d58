// SPDX-License-Identifier: GPL-3.0-or-later
// How a window runs a handler of the game: each front end puts what the
// handler drew on the screen, and a failure in its error box.
#pragma once

#include <functional>

namespace ztx::frontend {

using HandlerRunner = std::function<void(const std::function<void()>&)>;

}  // namespace ztx::frontend
