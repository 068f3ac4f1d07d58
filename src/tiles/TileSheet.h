// SPDX-License-Identifier: GPL-3.0-or-later
// The tile sheet: the board's tiles of 16 x 16 pixels, 4 to a row, with
// binary transparency. Shared by the game's surfaces and the level tools'
// pictures.
#pragma once

#include <QImage>

#include "board/CellCodes.h"

class QPainter;

namespace ztx {

class TileSheet {
public:
    static constexpr int kTileSize = kCellSize;

    explicit TileSheet(QImage sheet);

    // Draws tile `tile` with its top-left corner at (x, y); a number with no
    // tile draws nothing.
    void Draw(QPainter& painter, int x, int y, int tile) const;

private:
    static constexpr int kColumns = 4;
    QImage sheet_;
};

}  // namespace ztx
