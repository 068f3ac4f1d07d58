// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures, tiles and sounds built into the program as resources.
#include "ui/Assets.h"

#include <QFile>
#include <cstring>

namespace ztx::ui {

const frontend::PictureBook& Pictures() {
    static const frontend::PictureBook book([](std::string_view name) {
        const QByteArray bytes =
            LoadAsset(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
        return frontend::AssetBytes(bytes.begin(), bytes.end());
    });
    return book;
}

QImage LoadPicture(const QString& name, std::optional<QRgb> transparentKey) {
    return ToQImage(Pictures().Load(name.toStdString(), transparentKey));
}

QByteArray LoadAsset(const QString& name) {
    QFile file(QStringLiteral(":/assets/") + name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

QImage ToQImage(const frontend::Image& picture) {
    if (picture.IsNull()) return {};
    // Both hold a pixel as one 32-bit 0xAARRGGBB value.
    QImage image(picture.Width(), picture.Height(), QImage::Format_ARGB32);
    for (int y = 0; y < picture.Height(); ++y)
        std::memcpy(image.scanLine(y), picture.Row(y), static_cast<std::size_t>(picture.Width()) * 4);
    return image;
}

}  // namespace ztx::ui
