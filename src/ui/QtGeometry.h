// SPDX-License-Identifier: GPL-3.0-or-later
// The shared layout's points and rectangles as Qt's.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <string_view>

#include "frontend/Geometry.h"

namespace ztx::ui {

inline QRect ToQRect(const frontend::Rect& r) { return {r.left, r.top, r.width, r.height}; }
inline QPoint ToQPoint(frontend::Point p) { return {p.x, p.y}; }
inline QSize ToQSize(frontend::Size s) { return {s.width, s.height}; }
inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace ztx::ui
