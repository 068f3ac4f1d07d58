// SPDX-License-Identifier: GPL-3.0-or-later
// Draws single tiles out of the tile sheet.
#include "tiles/TileSheet.h"

#include <QPainter>

namespace ztx {

TileSheet::TileSheet(QImage sheet) : sheet_(std::move(sheet)) {}

void TileSheet::Draw(QPainter& painter, int x, int y, int tile) const {
    if (tile < 0 || tile >= kTileCount || sheet_.isNull()) return;
    const QRect source((tile % kColumns) * kTileSize, (tile / kColumns) * kTileSize, kTileSize, kTileSize);
    painter.drawImage(QPoint(x, y), sheet_, source);
}

}  // namespace ztx
