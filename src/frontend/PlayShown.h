// SPDX-License-Identifier: GPL-3.0-or-later
// What the play panel gets each time it comes into view, on every front end.
#pragma once

#include <functional>

#include "board/Game.h"

namespace ztx::frontend {

// Runs one handler of the game as the window runs its handlers.
using HandlerRunner = std::function<void(const std::function<void()>&)>;

// A freshly shown paint area holds nothing: the palette is wiped black, then
// palette and board are drawn, each as a handler of its own so that a failure
// drawing one still leaves the other drawn.
void ShowPlaySurfaces(Game& game, const HandlerRunner& run);

}  // namespace ztx::frontend
