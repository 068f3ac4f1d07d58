// SPDX-License-Identifier: GPL-3.0-or-later
// The painted window on the screen.
#include "ui/CabinetView.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace ztx::ui {

namespace {

constexpr int kBandRows = 32;

frontend::Point PixelOf(const QMouseEvent* event) {
    const QPointF p = event->position();
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

std::optional<MouseButton> ButtonOf(const QMouseEvent* event) {
    switch (event->button()) {
        case Qt::LeftButton: return MouseButton::Left;
        case Qt::RightButton: return MouseButton::Right;
        case Qt::MiddleButton: return MouseButton::Middle;
        default: return std::nullopt;
    }
}

}  // namespace

CabinetView::CabinetView(frontend::Cabinet& cabinet, QWidget* parent)
    : QWidget(parent),
      cabinet_(cabinet),
      // Its pixels and Qt's are both one 0xAARRGGBB value, fully clear or
      // fully opaque, which premultiplied alpha leaves as they are.
      shown_(reinterpret_cast<const uchar*>(cabinet.Frame().Data()), cabinet.Frame().Width(),
             cabinet.Frame().Height(), cabinet.Frame().Width() * 4, QImage::Format_ARGB32_Premultiplied) {
    setFixedSize(shown_.size());
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The glyphs light up under the mouse with no button held.
    setMouseTracking(true);
}

void CabinetView::Present() {
    QRegion parts;
    for (const frontend::Rect& part : cabinet_.TakeRepainted()) {
        const QRect rect(part.left, part.top, part.width, part.height);
        if (rect.height() <= kBandRows) {
            parts += rect;
            continue;
        }
        // Qt's X backing store sends a part narrower than the window through
        // a buffer it keeps at the largest size it ever needed: a tall part
        // (a panel shown, the board drawn anew) goes in bands, each sent on
        // its own, so that buffer stays small.
        for (int top = rect.top(); top <= rect.bottom(); top += kBandRows)
            repaint(QRect(rect.left(), top, rect.width(), std::min(kBandRows, rect.bottom() + 1 - top)));
    }
    if (!parts.isEmpty()) repaint(parts);
}

void CabinetView::paintEvent(QPaintEvent* event) {
    // Copied as they are: the clear corners stay clear where the window is
    // translucent, and no smoothing at a device pixel ratio above 1 makes
    // each pixel a sharp block.
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& rect : event->region()) painter.drawImage(rect, shown_, rect);
    if (onFirstFrame) std::exchange(onFirstFrame, nullptr)();
}

void CabinetView::mousePressEvent(QMouseEvent* event) {
    if (const std::optional<MouseButton> button = ButtonOf(event); button && pointer_)
        pointer_->Press(PixelOf(event), *button);
}

void CabinetView::mouseMoveEvent(QMouseEvent* event) {
    if (pointer_) pointer_->Move(PixelOf(event));
}

void CabinetView::mouseReleaseEvent(QMouseEvent* event) {
    if (const std::optional<MouseButton> button = ButtonOf(event); button && pointer_)
        pointer_->Release(PixelOf(event), *button);
}

void CabinetView::leaveEvent(QEvent*) {
    if (pointer_) pointer_->Leave();
}

}  // namespace ztx::ui
