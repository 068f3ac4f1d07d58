// SPDX-License-Identifier: GPL-3.0-or-later
// Window outlines and placement.
#include "ui/WindowShape.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "ui/PictureWidget.h"
#include <cmath>

namespace ztx::ui {

namespace {

// How far row y (from the rectangle's top) is indented on each side.
int RowInset(int y, int height, double radiusX, double radiusY) {
    const double centre = y + 0.5;
    double dy = 0.0;
    if (centre < radiusY) {
        dy = radiusY - centre;
    } else if (centre > height - radiusY) {
        dy = centre - (height - radiusY);
    } else {
        return 0;
    }
    const double dx = radiusX * std::sqrt(std::max(0.0, 1.0 - (dy / radiusY) * (dy / radiusY)));
    return static_cast<int>(std::lround(radiusX - dx));
}

}  // namespace

QRegion RoundedRegion(const QRect& rect, int ellipseWidth, int ellipseHeight) {
    const double radiusX = ellipseWidth / 2.0;
    const double radiusY = ellipseHeight / 2.0;
    QRegion region;
    int runStart = 0;
    int runInset = RowInset(0, rect.height(), radiusX, radiusY);
    // Rows with the same indent are joined into one rectangle.
    for (int y = 1; y <= rect.height(); ++y) {
        const int inset = y < rect.height() ? RowInset(y, rect.height(), radiusX, radiusY) : -1;
        if (inset == runInset) continue;
        const int width = rect.width() - 2 * runInset;
        if (width > 0) {
            region += QRect(rect.left() + runInset, rect.top() + runStart, width, y - runStart);
        }
        runStart = y;
        runInset = inset;
    }
    return region;
}

void ShapeWindow(QWidget& window, const QRegion& shape) {
    window.setMask(shape);
    // X11 cuts the window to the mask itself and keeps its opaque window.
    if (QGuiApplication::platformName() != QLatin1String("wayland")) return;
    window.setAttribute(Qt::WA_TranslucentBackground);
    for (PictureWidget* picture : window.findChildren<PictureWidget*>(Qt::FindDirectChildrenOnly)) {
        picture->ClearOutside(shape.translated(-picture->pos()));
    }
}

QRegion MainWindowShape() { return RoundedRegion(QRect(0, 0, 584, 545), 100, 100); }

QRegion AboutBoxShape() { return RoundedRegion(QRect(20, 16, 308, 302), 308, 302); }

QPoint CentredOnScreen(QSize size) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QRect area = screen->geometry();
    return {area.left() + std::max(0, (area.width() - size.width()) / 2),
            area.top() + std::max(0, (area.height() - size.height()) / 2)};
}

}  // namespace ztx::ui
