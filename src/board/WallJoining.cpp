// SPDX-License-Identifier: GPL-3.0-or-later
// Wall joining: each wall cell shows the piece that outlines its open sides.
#include "board/CellCodes.h"
#include "board/Game.h"

namespace ztx {
namespace {

// A side is open unless its neighbour holds a wall piece.
int OpenSide(const Grid& grid, int col, int row) { return IsWallPiece(grid.Code(col, row)) ? 0 : 1; }

}  // namespace

int Game::WallPieceFor(int up, int right, int down, int left) {
    int sum = (left == 1 ? 1 : 0) + (down == 1 ? 2 : 0) + (right == 1 ? 4 : 0) + (up == 1 ? 8 : 0);
    return sum == 0 ? ccWall : sum;
}

void Game::JoinWall(int col, int row) {
    // Above row 0 and left of column 0 count as open; right and below are
    // always read, reaching into the margin at the field's edges.
    int up = row > 0 ? OpenSide(Cells, col, row - 1) : 1;
    int right = OpenSide(Cells, col + 1, row);
    int down = OpenSide(Cells, col, row + 1);
    int left = col > 0 ? OpenSide(Cells, col - 1, row) : 1;
    int code = WallPieceFor(up, right, down, left);
    Cells.Write(col, row, code);
    platform().DrawTile(Surface::Board, col * kCellSize, row * kCellSize, code);
}

void Game::RejoinNeighbours(int col, int row) {
    // Read all four first: which neighbours are walls must not depend on the
    // joins that follow.
    bool up = row > 0 && IsWallPiece(Cells.Code(col, row - 1));
    bool right = IsWallPiece(Cells.Code(col + 1, row));
    bool down = IsWallPiece(Cells.Code(col, row + 1));
    bool left = col > 0 && IsWallPiece(Cells.Code(col - 1, row));
    if (up) JoinWall(col, row - 1);
    if (right) JoinWall(col + 1, row);
    if (down) JoinWall(col, row + 1);
    if (left) JoinWall(col - 1, row);
}

}  // namespace ztx
