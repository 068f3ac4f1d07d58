// SPDX-License-Identifier: GPL-3.0-or-later
// A flat glyph button with a hover and a pressed frame.
#include "ui/GlyphButton.h"

#include <QPainter>

#include "frontend/Layout.h"

namespace ztx::ui {

GlyphButton::GlyphButton(QImage glyph, QWidget* parent) : QAbstractButton(parent), glyph_(std::move(glyph)) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

void GlyphButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPoint glyphAt((width() - glyph_.width()) / 2, (height() - glyph_.height()) / 2);
    // A held button's glyph moves down and right by one pixel, as if pushed in.
    painter.drawImage(glyphAt + (isDown() ? QPoint(1, 1) : QPoint()), glyph_);
    if (!isDown() && !underMouse()) return;
    const QColor light = QColor::fromRgba(frontend::kGlyphFrameLight);
    const QColor dark = QColor::fromRgba(frontend::kGlyphFrameDark);
    const QColor topLeft = isDown() ? dark : light;
    const QColor bottomRight = isDown() ? light : dark;
    const int right = width() - 1, bottom = height() - 1;
    painter.setPen(topLeft);
    painter.drawLine(0, 0, right, 0);
    painter.drawLine(0, 0, 0, bottom);
    painter.setPen(bottomRight);
    painter.drawLine(right, 0, right, bottom);
    painter.drawLine(0, bottom, right, bottom);
}

}  // namespace ztx::ui
