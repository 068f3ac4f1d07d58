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

namespace {

constexpr int kLine = 13;  // the height of one line of 11-pixel text

}  // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(351, 343);
    setFont(UiFont(11));
    setMask(AboutBoxShape());

    auto* ball = new PictureWidget(LoadPicture(QStringLiteral("aboutball.png")), PictureWidget::Fit::Unscaled, this);
    ball->setObjectName(QStringLiteral("Image1"));
    ball->setGeometry(0, 0, 351, 343);
    new WindowDragger(ball);

    // Created bottom to top, each at its place and width.
    AddLabel(QStringLiteral("See the files that come with the game for its licence."), QRect(52, 196, 250, 2 * kLine));
    AddLabel(QStringLiteral("the A Zentrix developers"), QRect(100, 232, 150, kLine));
    AddLabel(QStringLiteral("Version 1.0"), QRect(108, 248, 126, kLine));
    AddLabel(QStringLiteral("With thanks to the makers of the original game, whose screens and "
                            "rules this remake follows."),
             QRect(52, 144, 251, 3 * kLine));
    AddLabel(QStringLiteral("Its board, items and screens are rebuilt here, every picture and "
                            "sound made anew."),
             QRect(52, 104, 238, 2 * kLine));
    AddLabel(QStringLiteral("A remake of the 1989 game \"A Marvolo\"."), QRect(52, 92, 248, kLine));
    AddLabel(QStringLiteral("A Zentrix"), QRect(88, 56, 183, 16), 13, true);

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setGeometry(136, 272, 75, 25);
    ok->setDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &QDialog::reject);
}

void AboutBox::AddLabel(const QString& text, const QRect& geometry, int pixelHeight, bool bold) {
    auto* label = new QLabel(text, this);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(geometry.height() > kLine + 3);
    label->setFont(UiFont(pixelHeight, bold));
    SetTextColour(label, Qt::white);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(geometry);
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
