// SPDX-License-Identifier: GPL-3.0-or-later
// The shared bitmap font on a Qt painter.
#include "ui/BitmapFont.h"

#include <QPainter>

#include "frontend/PictureNames.h"
#include "ui/Assets.h"

namespace ztx::ui {

namespace {

// Characters outside Latin-1 become "?", which the font shows for any it lacks.
std::string Latin1(QStringView caption) { return caption.toLatin1().toStdString(); }

}  // namespace

const frontend::BitmapFont& BitmapFont::Shared() {
    static const frontend::BitmapFont font(Pictures().Load(frontend::pictures::kFont));
    return font;
}

int BitmapFont::TextWidth(QStringView caption) const { return Shared().TextWidth(Latin1(caption)); }

void BitmapFont::Draw(QPainter& painter, QPoint at, QStringView caption, int scale) const {
    const std::string text = Latin1(caption);
    frontend::Image line(Shared().TextWidth(text) * scale, Height() * scale);
    if (line.IsNull()) return;
    Shared().Draw(line, {0, 0}, text, ink_.rgba(), scale);
    painter.drawImage(at, ToQImage(line));
}

}  // namespace ztx::ui
