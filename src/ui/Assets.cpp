// The pictures, tiles and sounds built into the program as resources.
#include "ui/Assets.h"

#include <QFile>
#include <QPainter>

namespace ztx::ui {

QImage LoadPicture(const QString& name, std::optional<QRgb> transparentKey) {
    QImage picture(QStringLiteral(":/assets/") + name);
    if (picture.isNull()) return picture;
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    if (!transparentKey) return picture;
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (row[x] == *transparentKey) row[x] = 0;
        }
    }
    return picture;
}

QByteArray LoadAsset(const QString& name) {
    QFile file(QStringLiteral(":/assets/") + name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

TileSheet::TileSheet() : TileSheet(LoadPicture(QStringLiteral("tiles.png"))) {}

TileSheet::TileSheet(QImage sheet) : sheet_(std::move(sheet)) {}

void TileSheet::Draw(QPainter& painter, int x, int y, int tile) const {
    if (tile < 0 || tile >= kTileCount || sheet_.isNull()) return;
    const QRect source((tile % 4) * kTileSize, (tile / 4) * kTileSize, kTileSize, kTileSize);
    painter.drawImage(QPoint(x, y), sheet_, source);
}

}  // namespace ztx::ui
