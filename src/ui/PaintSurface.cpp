// SPDX-License-Identifier: GPL-3.0-or-later
// A paint area the game draws into, backed by an image of its own size.
#include "ui/PaintSurface.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <utility>

namespace ztx::ui {

namespace {

QPoint PixelOf(const QMouseEvent* event) {
    const QPointF p = event->position();
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

}  // namespace

PaintSurface::PaintSurface(const TileSheet& tiles, QSize size, QWidget* parent)
    // Two bytes a pixel hold every tile colour exactly: each channel is 0, 222 or 255.
    : QWidget(parent), tiles_(tiles), image_(size, QImage::Format_RGB555) {
    image_.fill(Qt::black);
    setFixedSize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintSurface::FillRect(int left, int top, int right, int bottom) {
    const QRect area = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).intersected(image_.rect());
    if (area.isEmpty()) return;
    QPainter painter(&image_);
    painter.fillRect(area, Qt::black);
    drawn_ += area;
}

void PaintSurface::DrawTile(int x, int y, int tile) {
    const QRect area = QRect(x, y, TileSheet::kTileSize, TileSheet::kTileSize).intersected(image_.rect());
    if (area.isEmpty()) return;
    QPainter painter(&image_);
    tiles_.Draw(painter, x, y, tile);
    drawn_ += area;
}

void PaintSurface::Present() {
    if (drawn_.isEmpty()) return;
    repaint(std::exchange(drawn_, QRegion()));
}

void PaintSurface::paintEvent(QPaintEvent* event) {
    // No smoothing: at a device pixel ratio above 1 each pixel becomes a block.
    QPainter painter(this);
    for (const QRect& rect : event->region()) painter.drawImage(rect, image_, rect);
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
