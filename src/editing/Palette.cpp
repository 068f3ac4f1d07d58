// SPDX-License-Identifier: GPL-3.0-or-later
// The item palette: its two faces and choosing the item to place.
#include "board/CellCodes.h"
#include "board/Game.h"
#include "editing/PaletteArea.h"

namespace ztx {
namespace {

constexpr int kMarkerOffset = 16;
constexpr int kSlotsPerRow = 11;
constexpr int kDesignerRows = 5;
constexpr int kPlaySlots = 3;

}  // namespace

void Game::DrawDesignerPalette() {
    // Laid out whole; the strip's clipping hides what lies past its edges.
    for (int row = 0; row < kDesignerRows; ++row)
        for (int col = 0; col < kSlotsPerRow; ++col)
            platform().DrawTile(Surface::Palette, col * kSlotWidth, row * kSlotHeight,
                                ccWall + kSlotsPerRow * row + col);
}

void Game::DrawPlayPalette() {
    for (int slot = 0; slot < kPlaySlots; ++slot)
        platform().DrawTile(Surface::Palette, slot * kSlotWidth, 0, ccMirrorBack + slot);
}

void Game::DrawPalette() {
    if (DesignMode) DrawDesignerPalette();
    else DrawPlayPalette();
}

void Game::PressPalette(int x, int y) {
    int col = x / kSlotWidth;
    int row = y / kSlotHeight;
    int slot = col + kSlotsPerRow * row;
    if (DesignMode) {
        SelectedItem = ccWall + slot;
    } else {
        if (slot >= kPlaySlots) return;  // past the three play items: the old choice stands
        SelectedItem = ccMirrorBack + slot;
    }
    // Only a choice draws the marker; every other redraw leaves it out.
    WipePalette(platform());
    DrawPalette();
    platform().DrawTile(Surface::Palette, col * kSlotWidth + kMarkerOffset, row * kSlotHeight, ccMarker);
}

}  // namespace ztx
