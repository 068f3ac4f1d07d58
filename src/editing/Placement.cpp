// SPDX-License-Identifier: GPL-3.0-or-later
// Putting the chosen item on the board: the player's and the designer's rules.
#include "board/CellCodes.h"
#include "board/Game.h"
#include "editing/PaletteArea.h"

namespace ztx {
namespace {

// The player may only put deflectors on free cells or swap and erase them.
bool PlayerMayChange(int code) { return code == ccEmpty || code == ccMirrorBack || code == ccMirrorFwd; }

}  // namespace

void Game::PressBoard(MouseButton button, int x, int y) {
    Painting = true;
    RightButton = button == MouseButton::Right;
    if (SelectedItem >= 0) PlaceItem(x, y);
    if (DesignMode) return;
    // In play every press uses up the choice, placed or not.
    SelectedItem = -1;
    WipePalette(platform());
    DrawPlayPalette();
}

void Game::DragOnBoard(int x, int y) {
    if (Painting && SelectedItem >= 0) PlaceItem(x, y);
}

void Game::ReleaseBoard(int, int) { Painting = false; }

void Game::PlaceItem(int x, int y) {
    // Division truncates toward zero, so -15..-1 still land in column or row 0.
    int col = x / kCellSize;
    int row = y / kCellSize;
    if (!InField(col, row)) return;
    if (!DesignMode && !PlayerMayChange(Cells.Code(col, row))) return;

    if (RightButton || SelectedItem >= ccMirrorBack) {
        int left = col * kCellSize;
        int top = row * kCellSize;
        platform().FillRect(Surface::Board, left, top, left + kCellSize, top + kCellSize);
        if (RightButton) {
            Cells.Clear(col, row);
        } else {
            // The eraser leaves "0": a cell that reads as empty but shows tile 0.
            int code = SelectedItem == ccEraser ? ccEmpty : SelectedItem;
            Cells.Write(col, row, code);
            DrawCell(col, row, code);
        }
    } else {
        JoinWall(col, row);  // the wall is the only choice below the deflectors
    }
    RejoinNeighbours(col, row);
}

}  // namespace ztx
