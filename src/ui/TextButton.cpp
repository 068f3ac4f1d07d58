// SPDX-License-Identifier: GPL-3.0-or-later
// A push button with its caption in the window's bitmap font.
#include "ui/TextButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace ztx::ui {

TextButton::TextButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent), font_(palette().color(QPalette::ButtonText)) {}

void TextButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws the frame and focus; the caption is ours.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    QPoint at((width() - font_.TextWidth(text())) / 2, (height() - font_.Ascent()) / 2);
    if (isDown() || isChecked()) {
        at += QPoint(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                     style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    }
    font_.Draw(painter, at, text());
}

}  // namespace ztx::ui
