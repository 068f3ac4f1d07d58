// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the board from the grid, one tile per cell.
#include "board/CellCodes.h"
#include "board/Game.h"

namespace ztx {

void Game::DrawBoard() {
    // As high as it is wide: the fill covers the board and more, which the
    // surface clips.
    platform().FillRect(Surface::Board, 0, 0, kBoardWidth, kBoardWidth);
    // Column by column; margin cells land outside the visible board.
    for (int c = 0; c < Grid::kColumns; ++c)
        for (int r = 0; r < Grid::kRows; ++r) DrawCell(c, r, Cells.IsEmpty(c, r) ? -1 : Cells.Code(c, r));
}

void Game::DrawCell(int col, int row, int code) {
    if (code < 0 || code >= kTileCount) return;  // no tile: nothing to draw
    platform().DrawTile(Surface::Board, col * kCellSize, row * kCellSize, code);
}

}  // namespace ztx
