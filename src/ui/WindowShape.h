// SPDX-License-Identifier: GPL-3.0-or-later
// The shared window outlines as Qt regions, and window placement.
#pragma once

#include <QPoint>
#include <QRect>
#include <QRegion>

class QWidget;

namespace ztx::ui {

// Gives the window its outline. On Wayland an outline only limits where the
// window takes input, so there the window is also made translucent: what it
// paints must be clear outside the outline, for the desktop to show through.
// Call before the window shows.
void ShapeWindow(QWidget& window, const QRegion& shape);

// The rectangle with corners rounded by an ellipse of the given size; an
// ellipse as large as the rectangle gives the inscribed ellipse.
QRegion RoundedRegion(const QRect& rect, int ellipseWidth, int ellipseHeight);

// The main window's outline: (0, 0)-(584, 545) with 100 x 100 corners.
QRegion MainWindowShape();
// The About box's outline: the ellipse inside (20, 16)-(328, 318).
QRegion AboutBoxShape();

// Where a window of this size sits centred on the primary screen, each
// coordinate at least the screen's own left or top.
QPoint CentredOnScreen(QSize size);

}  // namespace ztx::ui
