// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the committed assets for the checks.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>

namespace ztx::assets_test {

inline QString AssetPath(const char* name) { return QString(ZTX_ASSETS_DIR) + "/" + name; }

inline QImage Picture(const char* name) {
    return QImage(AssetPath(name)).convertToFormat(QImage::Format_ARGB32);
}

inline QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace ztx::assets_test
