// SPDX-License-Identifier: GPL-3.0-or-later
// A paint area the game draws into, backed by an image of its own size.
#include "ui/PaintSurface.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <utility>

namespace ztx::ui {

namespace {

// Drawing calls write into a pixel buffer and add the touched rectangle to a pending region;
// Present repaints that region, and the paint handler copies it from an image viewing the same
// buffer. Mouse positions are floored to whole pixels for the optional callbacks, so -0.5 becomes
// -1 rather than a pixel inside the area.
QPoint PixelOf(const QMouseEvent* event) {
    const QPointF p = event->position();
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

}  // namespace

// shown_ borrows the memory of pixels_, so pixels_ must be set up first and keep its buffer for as
// long as the surface lives.
PaintSurface::PaintSurface(const frontend::TileSheet& tiles, QSize size, QWidget* parent)
    : QWidget(parent),
      tiles_(tiles),
      pixels_(size.width(), size.height(), frontend::kOpaqueBlack),
      // Opaque: the surface is black wherever no tile lies.
      shown_(reinterpret_cast<const uchar*>(pixels_.Data()), size.width(), size.height(), size.width() * 4,
             QImage::Format_RGB32) {
    setFixedSize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintSurface::FillRect(int left, int top, int right, int bottom) {
    // Right and bottom are exclusive: 8, 0, 16, 8 gives an area 8 wide and 8 high.
    const frontend::Rect area =
        frontend::Rect{left, top, right - left, bottom - top}.Intersected(pixels_.Bounds());
    if (area.IsEmpty()) return;
    pixels_.Fill(area, frontend::kOpaqueBlack);
    drawn_ += QRect(area.left, area.top, area.width, area.height);
}

void PaintSurface::DrawTile(int x, int y, int tile) {
    const QRect area = QRect(x, y, frontend::TileSheet::kTileSize, frontend::TileSheet::kTileSize)
                           .intersected(shown_.rect());
    if (area.isEmpty()) return;
    // The tile is drawn from its unclipped position, while only the part inside the surface joins
    // the region.
    tiles_.Draw(pixels_, x, y, tile);
    drawn_ += area;
}

void PaintSurface::Present() {
    if (drawn_.isEmpty()) return;
    // The region is emptied before painting starts, and repaint paints before it returns.
    repaint(std::exchange(drawn_, QRegion()));
}

void PaintSurface::paintEvent(QPaintEvent* event) {
    // No smoothing: at a device pixel ratio above 1 each pixel becomes a block.
    QPainter painter(this);
    for (const QRect& rect : event->region()) painter.drawImage(rect, shown_, rect);
}

void PaintSurface::mousePressEvent(QMouseEvent* event) {
    const QPoint p = PixelOf(event);
    if (onPress) onPress(event->button(), p.x(), p.y());
}

void PaintSurface::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = PixelOf(event);
    if (onMove) onMove(p.x(), p.y());
}

void PaintSurface::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = PixelOf(event);
    if (onRelease) onRelease(p.x(), p.y());
}

}  // namespace ztx::ui
