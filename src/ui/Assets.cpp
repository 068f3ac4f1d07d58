// The pictures, tiles and sounds built into the program as resources.
#include "ui/Assets.h"

#include <QFile>

namespace ztx::ui {

QImage LoadPicture(const QString& name, std::optional<QRgb> transparentKey) {
    // Kept as decoded (an opaque picture as RGB32) or converted in place: one
    // copy of the pixels, in the formats the painter draws fastest.
    QImage picture(QStringLiteral(":/assets/") + name);
    if (picture.isNull() || !transparentKey) return picture;
    // With only fully opaque and fully clear pixels, premultiplied is the same bytes.
    picture.convertTo(QImage::Format_ARGB32_Premultiplied);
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


}  // namespace ztx::ui
