// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own bitmap font in one colour, drawn with a Qt painter.
#pragma once

#include <QColor>
#include <QPoint>
#include <QStringView>

#include "frontend/BitmapFont.h"

class QPainter;

namespace ztx::ui {

class BitmapFont {
public:
    explicit BitmapFont(QColor ink) : ink_(ink) {}

    int Height() const { return Shared().Height(); }
    int Ascent() const { return Shared().Ascent(); }
    QColor Ink() const { return ink_; }

    // In font pixels; "&x" underlines x, "&&" shows "&".
    int TextWidth(QStringView caption) const;
    // Draws with the line's top-left at `at`, each font pixel a square of
    // scale x scale.
    void Draw(QPainter& painter, QPoint at, QStringView caption, int scale = 1) const;

    // The font read from the resources once.
    static const frontend::BitmapFont& Shared();

private:
    QColor ink_;
};

}  // namespace ztx::ui
