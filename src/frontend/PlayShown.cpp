// SPDX-License-Identifier: GPL-3.0-or-later
// What the play panel gets each time it comes into view.
#include "frontend/PlayShown.h"

#include "editing/PaletteArea.h"

namespace ztx::frontend {

void ShowPlaySurfaces(Game& game, const HandlerRunner& run) {
    WipePalette(game.platform());
    run([&game] { game.DrawPalette(); });
    run([&game] { game.DrawBoard(); });
}

}  // namespace ztx::frontend
