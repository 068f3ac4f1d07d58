// SPDX-License-Identifier: GPL-3.0-or-later
// The About box.
#include "ui/AboutBox.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPaintEvent>
#include <QPushButton>

#include "frontend/Layout.h"
#include "frontend/PictureNames.h"
#include "ui/Assets.h"
#include "ui/QtGeometry.h"
#include "ui/UiStyle.h"
#include "ui/WindowDragger.h"
#include "ui/WindowShape.h"

namespace ztx::ui {

// Builds a frameless dialog of fixed size, with text labels and a button as child widgets over a
// painted picture, and runs it modally on request. AboutBoxShape() both shapes the window and
// clips paintEvent, so the two agree on the outline. Closing goes through QDialog::reject, which
// hides the box without destroying it, so its position and shownBefore_ last until the next
// ShowModal.
AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      ball_(LoadPicture(ToQString(frontend::pictures::kAboutBall))) {
    setObjectName(QStringLiteral("aboutBox"));
    setWindowTitle(ToQString(frontend::kAboutCaption));
    setFixedSize(ToQSize(frontend::kAboutSize));
    setFont(UiFont(frontend::kMenuTextHeight));

    // Qt no longer clears the background first, so paintEvent has to cover the whole outline
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Dragged by the ball and its texts, anywhere but the button.
    new WindowDragger(this);
    ShapeWindow(*this, AboutBoxShape());

    for (const frontend::AboutText& text : frontend::kAboutTexts) AddLabel(text);

    auto* ok = new QPushButton(ToQString(frontend::kAboutOk), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setGeometry(ToQRect(frontend::kAboutOkButton));
    ok->setDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &QDialog::reject);
}

void AboutBox::AddLabel(const frontend::AboutText& text) {
    auto* label = new QLabel(ToQString(text.text), this);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(text.lines > 1);
    label->setFont(UiFont(text.pixelHeight, text.bold));
    SetTextColour(label, Qt::white);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The height comes from the label's font metrics, so the font must be set first: 2 lines at a
    // spacing of 15 give 30 pixels.
    label->setGeometry(
        QRect(ToQPoint(text.at), QSize(text.width, text.lines * label->fontMetrics().lineSpacing())));
}
void AboutBox::ShowModal() {
    if (!shownBefore_) {
        shownBefore_ = true;
        move(CentredOnScreen(size()));
    }
    exec();
}

void AboutBox::paintEvent(QPaintEvent* event) {
    // Only inside the outline: outside it a translucent window stays clear.
    QPainter painter(this);
    // Source replaces the old pixels, alpha included, instead of blending over what was there.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setClipRegion(event->region() & AboutBoxShape());
    painter.drawImage(0, 0, ball_);
}

void AboutBox::keyPressEvent(QKeyEvent* event) {
    // Only the OK button closes the box; Escape is not a way out.
    if (event->key() == Qt::Key_Escape) {
        // QDialog's own handler would reject on Escape, so the key stops here.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace ztx::ui
