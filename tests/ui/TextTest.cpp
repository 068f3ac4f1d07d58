// SPDX-License-Identifier: GPL-3.0-or-later
// The window's bitmap font: access keys, doubling, unknown characters, and
// the buttons that draw with it.
#include <QPainter>
#include <QPushButton>

#include "UiTestSupport.h"
#include "ui/BitmapFont.h"
#include "ui/MainWindow.h"
#include "ui/UiStyle.h"

using namespace ztx::ui;
using namespace ztx::ui::testing;

namespace {

// The caption drawn at the given scale, in an image just its size.
QImage Drawn(const BitmapFont& font, const QString& caption, int scale = 1, QColor background = Qt::black) {
    QImage image(font.TextWidth(caption) * scale, font.Height() * scale, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    font.Draw(painter, QPoint(0, 0), caption, scale);
    return image;
}

int InkIn(const QImage& image, QColor ink) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == ink;
    return count;
}

}  // namespace

class TextTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theFontCoversPrintableText() {
        const BitmapFont font(Qt::white);
        QCOMPARE(font.Height(), 10);
        for (char16_t c = u'!'; c <= u'~'; ++c) {
            const QString text = c == u'&' ? QStringLiteral("&&") : QString(QChar{c});
            QVERIFY2(font.TextWidth(text) > 1, qPrintable(text));
            QVERIFY2(InkIn(Drawn(font, text), Qt::white) > 0, qPrintable(text));
        }
        QCOMPARE(InkIn(Drawn(font, QStringLiteral(" ")), Qt::white), 0);
        // What the font lacks shows as a question mark.
        QCOMPARE(Drawn(font, QStringLiteral("\u00e9\u4e2d")), Drawn(font, QStringLiteral("??")));
    }

    // "&x" underlines x in the last row and "&&" is one ampersand; the marks
    // themselves take no room.
    void accessKeys() {
        const BitmapFont font(Qt::white);
        const QImage plain = Drawn(font, QStringLiteral("About"));
        const QImage marked = Drawn(font, QStringLiteral("&About"));
        QCOMPARE(marked.size(), plain.size());
        const int last = font.Height() - 1;
        const int aWidth = font.TextWidth(QStringLiteral("A"));
        for (int x = 0; x < plain.width(); ++x) {
            QCOMPARE(plain.pixelColor(x, last), QColor(Qt::black));
            QCOMPARE(marked.pixelColor(x, last), QColor(x < aWidth - 1 ? Qt::white : Qt::black));
        }
        QCOMPARE(marked.copy(0, 0, plain.width(), last), plain.copy(0, 0, plain.width(), last));
        QCOMPARE(font.TextWidth(QStringLiteral("a&&b")), font.TextWidth(QStringLiteral("a")) +
                                                             font.TextWidth(QStringLiteral("&&")) +
                                                             font.TextWidth(QStringLiteral("b")));
        QCOMPARE(Drawn(font, QStringLiteral("ab&")), Drawn(font, QStringLiteral("ab")));
    }

    // At scale 2 every font pixel is a sharp 2 x 2 block, in the font's colour.
    void doubledTextIsSharp() {
        const BitmapFont font(QColor(255, 255, 0));
        const QString text = QStringLiteral("A Marvolo - 1989");
        const QImage single = Drawn(font, text);
        QCOMPARE(Drawn(font, text, 2), single.scaled(single.size() * 2));
        QCOMPARE(InkIn(Drawn(font, text, 2), QColor(255, 255, 0)), 4 * InkIn(single, QColor(255, 255, 0)));
    }

    // Each button shows its caption, centred, in the button text colour.
    void buttonsShowTheirCaptions() {
        StartFolder folder;
        MainWindow window;
        window.show();
        for (const char* name :
             {"playButton", "startScreenButton", "difficultyButton", "designerButton", "aboutButton"}) {
            auto* button = window.findChild<QPushButton*>(QString::fromLatin1(name));
            const QImage shown = button->grab().toImage();
            const BitmapFont font(button->palette().color(QPalette::ButtonText));
            const QImage caption = Drawn(font, button->text(), 1, Qt::white);
            // The caption's ink, wherever it stands, all inside the button.
            QCOMPARE(InkIn(shown, font.Ink()), InkIn(caption, font.Ink()));
        }
    }
};

QTEST_MAIN(TextTest)
#include "TextTest.moc"
