// SPDX-License-Identifier: GPL-3.0-or-later
// The About box.
#include "ui/AboutBox.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "ui/Assets.h"
#include "ui/PictureWidget.h"
#include "ui/UiStyle.h"
#include "ui/WindowDragger.h"
#include "ui/WindowShape.h"

namespace ztx::ui {

AboutBox::AboutBox(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("aboutBox"));
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(351, 343);
    setFont(UiFont(11));

    auto* ball =
        new PictureWidget(LoadPicture(QStringLiteral("aboutball.png")), PictureWidget::Fit::Unscaled, this);
    ball->setObjectName(QStringLiteral("ball"));
    ball->setGeometry(0, 0, 351, 343);
    new WindowDragger(ball);
    ShapeWindow(*this, AboutBoxShape());

    // Created bottom to top, each at its place and width.
    AddLabel(QStringLiteral("Free software, GNU GPL 3 or later: see share/doc/zentrix/LICENSE."), {52, 196},
             250, 2);
    AddLabel(QStringLiteral("the A Zentrix developers"), {100, 232}, 150, 1);
    AddLabel(QStringLiteral("Version 1.0"), {108, 248}, 126, 1);
    AddLabel(QStringLiteral("With thanks to the makers of the original game, whose screens and "
                            "rules this remake follows."),
             {52, 144}, 251, 3);
    AddLabel(QStringLiteral("Its board, items and screens are rebuilt here, every picture and "
                            "sound made anew."),
             {52, 104}, 238, 2);
    AddLabel(QStringLiteral("A remake of the 1989 game \"A Marvolo\"."), {52, 92}, 248, 1);
    AddLabel(QStringLiteral("A Zentrix"), {88, 56}, 183, 1, 13, true);

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setGeometry(136, 272, 75, 25);
    ok->setDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &QDialog::reject);
}

void AboutBox::AddLabel(const QString& text, QPoint at, int width, int lines, int pixelHeight, bool bold) {
    auto* label = new QLabel(text, this);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(lines > 1);
    label->setFont(UiFont(pixelHeight, bold));
    SetTextColour(label, Qt::white);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(QRect(at, QSize(width, lines * label->fontMetrics().lineSpacing())));
}
void AboutBox::ShowModal() {
    if (!shownBefore_) {
        shownBefore_ = true;
        move(CentredOnScreen(size()));
    }
    exec();
}

void AboutBox::keyPressEvent(QKeyEvent* event) {
    // Only the OK button closes the box; Escape is not a way out.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace ztx::ui
