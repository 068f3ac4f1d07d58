// SPDX-License-Identifier: GPL-3.0-or-later
// The cell codes: what occupies a cell, and the tile that shows it.
#pragma once

namespace ztx {

enum CellCode : int {
    // A cell that holds "0", as the eraser leaves it: the ball passes it as it
    // passes an empty cell, but it shows tile 0 (see Grid::IsEmpty).
    ccEmpty = 0,
    ccWall = 16,
    ccMirrorBack = 17,
    ccMirrorFwd = 18,
    ccEraser = 19,
    ccGateDown = 20,
    ccEnergyPill = 21,
    ccTeleport = 22,
    ccGateRight = 23,
    ccRedBlock = 24,
    ccRandomTurn = 25,
    ccRedArrow = 26,
    ccGateLeft = 27,
    ccRotator = 28,
    ccGrowth = 29,
    ccTrap = 30,
    ccCrumble = 31,
    ccFaster = 32,
    ccSlower = 33,
    ccGateUp = 34,
    ccFixedMirrorBack = 35,
    ccFixedMirrorFwd = 36,
    ccMarker = 37,
    ccBall = 38,
};

inline constexpr int kFirstWallPiece = 1;
inline constexpr int kTileCount = 39;  // tiles 0 to 38, in the tile sheet's order

inline constexpr bool IsWallPiece(int code) { return code >= kFirstWallPiece && code <= ccWall; }

// The field is the part of the grid the board shows.
inline constexpr int kFieldColumns = 30;
inline constexpr int kFieldRows = 18;
// The board shows the field at 16 pixels a cell.
inline constexpr int kCellSize = 16;
inline constexpr int kBoardWidth = kFieldColumns * kCellSize;
inline constexpr int kBoardHeight = kFieldRows * kCellSize;

inline constexpr bool InField(int col, int row) {
    return col >= 0 && col < kFieldColumns && row >= 0 && row < kFieldRows;
}

}  // namespace ztx
