// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures, tiles and sounds built into the program as resources.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

namespace ztx::ui {

// A picture from the resources, e.g. "title.png"; the pixels of the key
// colour, if given, become transparent. A missing picture gives a null image.
QImage LoadPicture(const QString& name, std::optional<QRgb> transparentKey = std::nullopt);

// The raw bytes of a resource, e.g. "Energy.wav"; empty when missing.
QByteArray LoadAsset(const QString& name);

inline constexpr QRgb kPureGreen = 0xff00ff00;
inline constexpr QRgb kBlack = 0xff000000;

}  // namespace ztx::ui
