// SPDX-License-Identifier: GPL-3.0-or-later
// Draws single tiles out of the tile sheet.
#include "frontend/TileSheet.h"

namespace ztx::frontend {

void TileSheet::Draw(Image& target, int x, int y, int tile) const {
    if (tile < 0 || tile >= kTileCount) return;
    const Rect source{(tile % kColumns) * kTileSize, (tile / kColumns) * kTileSize, kTileSize, kTileSize};
    target.Draw(sheet_, source, {x, y});
}

}  // namespace ztx::frontend
