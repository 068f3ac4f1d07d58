// SPDX-License-Identifier: GPL-3.0-or-later
// What the play panel gets each time it comes into view, on every front end.
#pragma once

#include "board/Game.h"
#include "frontend/HandlerRunner.h"

namespace ztx::frontend {

// A freshly shown paint area holds nothing: the palette is wiped black, then
// palette and board are drawn, each as a handler of its own so that a failure
// drawing one still leaves the other drawn.
void ShowPlaySurfaces(Game& game, const HandlerRunner& run);

}  // namespace ztx::frontend
