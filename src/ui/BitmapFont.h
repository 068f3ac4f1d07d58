// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own bitmap font: captions and labels drawn from a strip
// picture, so the title screen and play need no font system at all.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QStringView>
#include <array>

class QPainter;

namespace ztx::ui {

class BitmapFont {
public:
    // The text font in one colour. An unreadable strip gives a font that
    // draws nothing.
    explicit BitmapFont(QColor ink);

    int Height() const { return glyphs_.height(); }
    // Rows from the top of a line to its baseline.
    int Ascent() const { return Height() - kDescent; }
    QColor Ink() const { return ink_; }

    // In font pixels. In a caption "&x" shows x underlined as its access key
    // and "&&" shows one "&"; characters the font lacks show as "?".
    int TextWidth(QStringView caption) const;
    // Draws with the line's top-left at `at`, each font pixel a square of
    // scale x scale.
    void Draw(QPainter& painter, QPoint at, QStringView caption, int scale = 1) const;

private:
    static constexpr char kFirst = ' ';
    static constexpr char kLast = '~';
    static constexpr int kDescent = 2;
    struct Cell {
        int left = 0;
        int width = 0;
    };

    // The strip read and split into cells once, its ink still white.
    static const BitmapFont& Parsed();
    explicit BitmapFont(const QImage& strip);

    const Cell& CellOf(QChar c) const;
    template <typename Visit>
    int Layout(QStringView caption, Visit visit) const;

    QColor ink_;
    QImage glyphs_;  // the strip without its marker row, ink in `ink_`, the rest clear
    std::array<Cell, kLast - kFirst + 1> cells_{};
};

}  // namespace ztx::ui
