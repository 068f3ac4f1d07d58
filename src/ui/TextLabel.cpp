// SPDX-License-Identifier: GPL-3.0-or-later
// A line of text in the window's bitmap font.
#include "ui/TextLabel.h"

#include <QPainter>

namespace ztx::ui {

TextLabel::TextLabel(const QString& text, QColor colour, int scale, QWidget* parent)
    : QWidget(parent), font_(colour), scale_(scale), text_(text) {
    setAccessibleName(text_);
}

void TextLabel::setText(const QString& text) {
    // The clock sets its label on every tick; only a change is worth a frame.
    if (text == text_) return;
    text_ = text;
    setAccessibleName(text_);
    update();
}

void TextLabel::adjustSize() { resize(font_.TextWidth(text_) * scale_, font_.Height() * scale_); }

void TextLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    font_.Draw(painter, QPoint(0, 0), text_, scale_);
}

}  // namespace ztx::ui
