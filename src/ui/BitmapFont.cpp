// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the strip picture and sets captions with it.
#include "ui/BitmapFont.h"

#include <QPainter>

#include "ui/Assets.h"

namespace ztx::ui {

namespace {

constexpr QRgb kStripInk = qRgb(255, 255, 255);

}  // namespace

const BitmapFont& BitmapFont::Parsed() {
    static const BitmapFont parsed(LoadPicture(QStringLiteral("font.png")));
    return parsed;
}

BitmapFont::BitmapFont(const QImage& strip) : ink_(kStripInk) {
    if (strip.format() != QImage::Format_Indexed8 || strip.height() < 2) return;
    // Row 0 marks where each character's cell starts.
    const QRgb mark = strip.pixel(0, 0);
    std::size_t found = 0;
    for (int x = 0; x < strip.width(); ++x) {
        if (strip.pixel(x, 0) != mark) continue;
        if (found == cells_.size()) return;
        cells_[found++].left = x;
    }
    if (found != cells_.size()) return;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const int right = i + 1 < cells_.size() ? cells_[i + 1].left : strip.width();
        cells_[i].width = right - cells_[i].left;
    }
    glyphs_ = strip.copy(0, 1, strip.width(), strip.height() - 1);
}

// Each colour shares the parsed cells and differs only in its glyphs' palette.
BitmapFont::BitmapFont(QColor ink) : BitmapFont(Parsed()) {
    ink_ = ink;
    if (glyphs_.isNull()) return;
    QList<QRgb> colours = glyphs_.colorTable();
    for (QRgb& colour : colours) colour = colour == kStripInk ? ink.rgba() : QRgb(0);
    glyphs_.setColorTable(colours);
}

const BitmapFont::Cell& BitmapFont::CellOf(QChar c) const {
    const char16_t code = c.unicode();
    return cells_[(code >= kFirst && code <= kLast ? code : u'?') - kFirst];
}

// Calls visit(x, cell, underlined) for each character shown; returns the width.
template <typename Visit>
int BitmapFont::Layout(QStringView caption, Visit visit) const {
    int x = 0;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        bool underlined = false;
        if (caption[i] == u'&') {
            if (++i == caption.size()) break;
            underlined = caption[i] != u'&';
        }
        const Cell& cell = CellOf(caption[i]);
        visit(x, cell, underlined);
        x += cell.width;
    }
    return x;
}

int BitmapFont::TextWidth(QStringView caption) const {
    return Layout(caption, [](int, const Cell&, bool) {});
}

void BitmapFont::Draw(QPainter& painter, QPoint at, QStringView caption, int scale) const {
    if (glyphs_.isNull()) return;
    Layout(caption, [&](int x, const Cell& cell, bool underlined) {
        const QRect source(cell.left, 0, cell.width, Height());
        const QRect target(at.x() + x * scale, at.y(), cell.width * scale, Height() * scale);
        // Unsmoothed, so each font pixel stays a sharp square at any scale.
        painter.drawImage(target, glyphs_, source);
        // The underline spans the letter, not the gap after it.
        if (underlined)
            painter.fillRect(target.left(), target.bottom() + 1 - scale, (cell.width - 1) * scale, scale,
                             ink_);
    });
}

}  // namespace ztx::ui
