// SPDX-License-Identifier: GPL-3.0-or-later
// A flat button showing only its glyph over whatever lies beneath: a thin
// raised frame while the mouse is over it, a sunken one while it is held.
#pragma once

#include <QAbstractButton>
#include <QImage>

namespace ztx::ui {

class GlyphButton : public QAbstractButton {
    Q_OBJECT
public:
    GlyphButton(QImage glyph, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage glyph_;
};

}  // namespace ztx::ui
