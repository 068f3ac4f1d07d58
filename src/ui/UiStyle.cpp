// SPDX-License-Identifier: GPL-3.0-or-later
// The window's shared look: typeface and colours.
#include "ui/UiStyle.h"

#include <QWidget>

namespace ztx::ui {

QFont UiFont(int pixelHeight, bool bold) {
    QFont font;
    // Narrow grotesques first: the About box and menus were laid out for a narrow face.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Nimbus Sans"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

}  // namespace ztx::ui
