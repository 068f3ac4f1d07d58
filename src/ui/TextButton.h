// SPDX-License-Identifier: GPL-3.0-or-later
// A push button whose caption is drawn in the window's bitmap font; the frame
// and focus are the style's own.
#pragma once

#include <QPushButton>

#include "ui/BitmapFont.h"

namespace ztx::ui {

class TextButton : public QPushButton {
    Q_OBJECT
public:
    TextButton(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BitmapFont font_;
};

}  // namespace ztx::ui
