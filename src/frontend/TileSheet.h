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

    explicit TileSheet(Image sheet) : sheet_(std::move(sheet)) {}

    // Draws tile `tile` with its top-left corner at (x, y), leaving its clear
    // pixels alone; a number with no tile draws nothing.
    void Draw(Image& target, int x, int y, int tile) const;

private:
    static constexpr int kColumns = 4;
    Image sheet_;
};

}  // namespace ztx::frontend
