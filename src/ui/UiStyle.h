// SPDX-License-Identifier: GPL-3.0-or-later
// The shared look of the menus and boxes: a plain sans-serif at exact pixel
// heights; and the black of the panels. The window's own captions and labels
// use its bitmap font instead.
#pragma once

#include <QColor>
#include <QFont>

class QWidget;

namespace ztx::ui {

QFont UiFont(int pixelHeight, bool bold = false);

// Sets the colour of a label's or button's text.
void SetTextColour(QWidget* widget, const QColor& colour);

}  // namespace ztx::ui
