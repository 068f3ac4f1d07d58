// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures, tiles and sounds built into the program as resources.
#include "ui/Assets.h"

#include <QFile>
#include <QImageReader>
#include <algorithm>

namespace ztx::ui {

QImage LoadPicture(const QString& name, std::optional<QRgb> transparentKey) {
    // The pictures are stored with palettes and kept as decoded, 8 bits a
    // pixel; the key colour becomes a clear entry of the palette.
    // Named as PNG, not sniffed: sniffing loads every image format plugin.
    QImageReader reader(QStringLiteral(":/assets/") + name, "png");
    reader.setAutoDetectImageFormat(false);
    QImage picture = reader.read();
    if (!transparentKey) return picture;
    QList<QRgb> palette = picture.colorTable();
    std::replace(palette.begin(), palette.end(), *transparentKey, QRgb(0));
    picture.setColorTable(palette);
    return picture;
}

QByteArray LoadAsset(const QString& name) {
    QFile file(QStringLiteral(":/assets/") + name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

}  // namespace ztx::ui
