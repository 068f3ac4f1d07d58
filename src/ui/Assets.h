// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures, tiles and sounds built into the program as resources, and
// the shared pictures as Qt images.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

#include "frontend/Image.h"
#include "frontend/Pictures.h"

namespace ztx::ui {

// The pictures of the resources, decoded as every front end decodes them.
const frontend::PictureBook& Pictures();

// A picture from the resources, e.g. "title.png"; the pixels of the key
// colour, if given, become transparent. A missing picture gives a null image.
QImage LoadPicture(const QString& name, std::optional<QRgb> transparentKey = std::nullopt);

// The raw bytes of a resource, e.g. "Energy.wav"; empty when missing.
QByteArray LoadAsset(const QString& name);

// A copy as a 32-bit Qt image; a null picture gives a null image.
QImage ToQImage(const frontend::Image& picture);

inline constexpr QRgb kPureGreen = frontend::kPureGreen;
inline constexpr QRgb kBlack = frontend::kKeyBlack;

}  // namespace ztx::ui
