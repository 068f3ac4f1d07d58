// SPDX-License-Identifier: GPL-3.0-or-later
// A line of text in the window's bitmap font, on whatever lies beneath or on
// a background of its own.
#pragma once

#include <QWidget>

#include "ui/BitmapFont.h"

namespace ztx::ui {

class TextLabel : public QWidget {
    Q_OBJECT
public:
    // Each font pixel is drawn as a square of scale x scale.
    TextLabel(const QString& text, QColor colour, int scale, QWidget* parent);

    const QString& text() const { return text_; }
    void setText(const QString& text);
    // Sizes the label to its text.
    void adjustSize();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BitmapFont font_;
    int scale_;
    QString text_;
};

}  // namespace ztx::ui
