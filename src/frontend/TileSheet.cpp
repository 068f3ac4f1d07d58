// SPDX-License-Identifier: GPL-3.0-or-later
// Draws single tiles out of the tile sheet.
#include "frontend/TileSheet.h"

namespace ztx::frontend {

// kBlack is index 0, so it relies on black being the first colour given here.
TileSheet::TileSheet(const Image& sheet) : sheet_(sheet, {kOpaqueBlack}) {}

IndexedImage TileSheet::Blank(Size size) const { return {size.width, size.height, sheet_.Colours(), kBlack}; }

Rect TileSheet::TileRect(int tile) {
    // The empty rectangle is how both Draw methods come to draw nothing for such a number.
    if (tile < 0 || tile >= kTileCount) return {};
    // Tile 6 is in column 2 of row 1, so its corner is (32, 16).
    return {(tile % kColumns) * kTileSize, (tile / kColumns) * kTileSize, kTileSize, kTileSize};
}

void TileSheet::Draw(IndexedImage& target, int x, int y, int tile) const {
    target.Draw(sheet_, TileRect(tile), {x, y});
}

void TileSheet::Draw(Image& target, int x, int y, int tile) const {
    target.Draw(sheet_, TileRect(tile), {x, y}, target.Bounds());
}

}  // namespace ztx::frontend
