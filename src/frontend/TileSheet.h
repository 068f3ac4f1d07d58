// SPDX-License-Identifier: GPL-3.0-or-later
// The tile sheet: the board's tiles of 16 x 16 pixels, 4 to a row, with
// binary transparency. Shared by every front end's board and palette and by
// the level tools' pictures.
#pragma once

#include "board/CellCodes.h"
#include "frontend/Image.h"

namespace ztx::frontend {

class TileSheet {
public:
    static constexpr int kTileSize = kCellSize;
    // Black, the colour of an empty board, in the pictures Blank makes.
    static constexpr std::uint8_t kBlack = 0;

    explicit TileSheet(const Image& sheet);

    // A picture of the sheet's colours, all black, as an empty board is.
    IndexedImage Blank(Size size) const;
    // Draws tile `tile` with its top-left corner at (x, y), leaving its clear
    // pixels alone; a number with no tile draws nothing. An indexed target
    // must have been made by Blank.
    void Draw(IndexedImage& target, int x, int y, int tile) const;
    void Draw(Image& target, int x, int y, int tile) const;

private:
    static constexpr int kColumns = 4;
    static Rect TileRect(int tile);

    IndexedImage sheet_;
};

}  // namespace ztx::frontend
