// SPDX-License-Identifier: GPL-3.0-or-later
// Window outlines and placement.
#include "ui/WindowShape.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "frontend/Shapes.h"

namespace ztx::ui {

namespace {

// Unites the outline's rectangles one by one, so their order and any overlap don't matter; an
// empty outline gives an empty region.
QRegion RegionOf(const frontend::Outline& outline) {
    QRegion region;
    for (const frontend::Rect& run : outline) region += QRect(run.left, run.top, run.width, run.height);
    return region;
}

}  // namespace

// The rectangle goes over as corner and size, since QRect::right() is left + width - 1: 100 wide
// from 10 has right() 109.
QRegion RoundedRegion(const QRect& rect, int ellipseWidth, int ellipseHeight) {
    return RegionOf(frontend::RoundedOutline({rect.left(), rect.top(), rect.width(), rect.height()},
                                             ellipseWidth, ellipseHeight));
}

void ShapeWindow(QWidget& window, const QRegion& shape) {
    // The mask is set on every platform; only Wayland goes on to the translucent background.
    window.setMask(shape);
    // X11 cuts the window to the mask itself and keeps its opaque window.
    if (QGuiApplication::platformName() != QLatin1String("wayland")) return;
    window.setAttribute(Qt::WA_TranslucentBackground);
}

QRegion MainWindowShape() { return RegionOf(frontend::MainWindowOutline()); }

QRegion AboutBoxShape() { return RegionOf(frontend::AboutBoxOutline()); }

QPoint CentredOnScreen(QSize size) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen to centre on, the window goes to (0, 0).
    if (!screen) return {};
    // This is the whole screen, including space that panels or docks take.
    const QRect area = screen->geometry();
    const frontend::Point at = frontend::CentredOn({area.left(), area.top(), area.width(), area.height()},
                                                   {size.width(), size.height()});
    return {at.x, at.y};
}

}  // namespace ztx::ui
