// SPDX-License-Identifier: GPL-3.0-or-later
// The board and the palette as the player sees them, the play's message
// boxes, the error box and the designer's file dialogs, read from real widgets.
#include <QBackingStore>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QTimer>

#include "UiTestSupport.h"
#include "board/Failure.h"
#include "frontend/Layout.h"
#include "ui/MainWindow.h"
#include "ui/MessageBoxes.h"
#include "ui/PaceTimer.h"

using namespace ztx;
using namespace ztx::ui;
using namespace ztx::ui::testing;

namespace {

constexpr QRgb kOpaqueBlack = 0xff000000;

// The 16 x 16 square at (x, y) of the image equals the tiles drawn one over
// another on black, each leaving its transparent pixels alone.
bool ShowsTiles(const QImage& image, int x, int y, std::initializer_list<int> tiles, int width = 16) {
    for (int ty = 0; ty < 16; ++ty) {
        for (int tx = 0; tx < width; ++tx) {
            QRgb expected = kOpaqueBlack;
            for (const int tile : tiles) {
                const QRgb p = TilePixels(tile).pixel(tx, ty);
                if (qAlpha(p) != 0) expected = p | 0xff000000;
            }
            if ((image.pixel(x + tx, y + ty) | 0xff000000) != expected) return false;
        }
    }
    return true;
}

int CountPixels(const QImage& image, QRgb colour, QRect* bounds = nullptr) {
    int count = 0;
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) | 0xff000000) != colour) continue;
            ++count;
            box |= QRect(x, y, 1, 1);
        }
    }
    if (bounds) *bounds = box;
    return count;
}

const QRect kBoardArea = InPlayPanel(frontend::kBoard);
const QRect kPaletteArea = InPlayPanel(frontend::kPalette);

// What the window shows of an area: its pixels in the window's backing store.
QImage OnScreen(QWidget& window, const QRect& area) {
    const auto* shown = dynamic_cast<QImage*>(window.backingStore()->paintDevice());
    if (!shown) return {};
    return shown->copy(area).convertToFormat(QImage::Format_RGB32);
}

// What the window draws in an area, with what the game drew so far.
QImage Drawn(MainWindow& window, const QRect& area) {
    window.Run([] {});
    return Grab(window).copy(area);
}

QString LabelText(const MainWindow& window, LabelId label) {
    return QString::fromStdString(window.cabinet().Label(label));
}

QWidget& View(MainWindow& window) { return *window.findChild<QWidget*>(QStringLiteral("cabinet")); }

// Ball ticks as the ball timer runs them, failures going to the error box.
void Ticks(MainWindow& window, int count) {
    for (int i = 0; i < count; ++i) window.Run([&] { window.game().OnBallTick(); });
}

}  // namespace

class BoardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // What a handler draws is on the screen when it ends, and before any box
    // it opens, so a box never stands over a board it has not seen.
    void drawingReachesTheScreenByTheEndOfEachHandler() {
        StartFolder folder;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Game& game = window.game();
        window.Run([&] { game.platform().ShowPanel(PanelId::Play); });

        window.Run([&] { game.DrawCell(5, 5, 21); });
        QCOMPARE(OnScreen(window, kBoardArea), Grab(window).copy(kBoardArea));

        QImage shownWithBox;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            shownWithBox = OnScreen(window, kBoardArea);
            box->button(QMessageBox::Ok)->click();
        });
        window.Run([&] {
            game.DrawCell(7, 5, 21);
            game.platform().ShowOutcome(PlayOutcome::ScreenComplete);
        });
        QCOMPARE(shownWithBox, Grab(window).copy(kBoardArea));
    }

    // Each tile keeps its transparent pixels: wall piece 15 shows black in its
    // four corners, a deflector over a pill leaves the pill around its bar,
    // and cells of the margin never show.
    void tilesAreDrawnWithTheirTransparency() {
        StartFolder folder;
        MainWindow window;
        Game& game = window.game();
        window.Run([&] { game.platform().ShowPanel(PanelId::Play); });
        game.Cells.Write(30, 0, 16);
        game.Cells.Write(0, 18, 16);
        game.DrawBoard();
        QCOMPARE(CountPixels(Drawn(window, kBoardArea), kOpaqueBlack), 480 * 288);

        game.DrawCell(2, 1, 15);
        game.DrawCell(4, 1, 16);
        game.DrawCell(6, 1, 21);
        game.DrawCell(6, 1, 17);
        game.DrawCell(8, 1, 17);
        const QImage image = Drawn(window, kBoardArea);
        QVERIFY(ShowsTiles(image, 32, 16, {15}));
        for (const QPoint corner : {QPoint(32, 16), QPoint(47, 16), QPoint(32, 31), QPoint(47, 31)}) {
            QCOMPARE(image.pixel(corner) | 0xff000000, kOpaqueBlack);
        }
        QVERIFY(ShowsTiles(image, 64, 16, {16}));
        QCOMPARE(image.pixel(64, 16) | 0xff000000, qRgb(222, 0, 222));
        QVERIFY(ShowsTiles(image, 96, 16, {21, 17}));
        QVERIFY(ShowsTiles(image, 128, 16, {17}));
    }

    // The ball moves over an empty board and leaves nothing behind: after any
    // number of ticks exactly one ball of 21 white pixels shows.
    void theBallLeavesNoTrail() {
        StartFolder folder;
        folder.WriteScreen('A', {{{10, 10}, 21}});
        MainWindow window;
        window.findChild<QPushButton*>(QStringLiteral("playButton"))->click();
        for (const int ticks : {1, 3, 17, 40}) {
            Ticks(window, ticks);
            QRect ball;
            QCOMPARE(CountPixels(Drawn(window, kBoardArea), qRgb(255, 255, 255), &ball), 21);
            QCOMPARE(ball.size(), QSize(5, 5));
        }
    }

    // A choice marks its slot with the tick beside it; at the right edge the
    // tick is cut to the 13 pixels of the palette that are left.
    void theMarkerShowsTheChoice() {
        StartFolder folder;
        folder.WriteScreen('A', {});
        MainWindow window;
        Game& game = window.game();
        window.Run([&] { game.StartDesigner(); });
        const QPoint palette = kPaletteArea.topLeft();
        QTest::mousePress(&View(window), Qt::LeftButton, {}, palette + QPoint(300, 20));
        QCOMPARE(game.SelectedItem, 36);
        QImage image = Drawn(window, kPaletteArea);
        QCOMPARE(image.width(), 317);
        QVERIFY(ShowsTiles(image, 288, 16, {36}));
        QVERIFY(ShowsTiles(image, 304, 16, {37}, 13));

        window.findChild<QPushButton*>(QStringLiteral("playButton"))->click();
        QTest::mousePress(&View(window), Qt::LeftButton, {}, palette + QPoint(40, 5));
        QCOMPARE(game.SelectedItem, 18);
        image = Drawn(window, kPaletteArea);
        QVERIFY(ShowsTiles(image, 32, 0, {18}));
        QVERIFY(ShowsTiles(image, 48, 0, {37}));
        QVERIFY(ShowsTiles(image, 16, 0, {}));
    }

    // A deflector put on the board in play shows at once where it was put.
    void aPressOnTheBoardPlacesTheChoice() {
        StartFolder folder;
        folder.WriteScreen('A', {{{20, 10}, 21}});
        MainWindow window;
        window.findChild<QPushButton*>(QStringLiteral("playButton"))->click();
        QTest::mousePress(&View(window), Qt::LeftButton, {}, kPaletteArea.topLeft() + QPoint(10, 5));
        QTest::mouseRelease(&View(window), Qt::LeftButton, {}, kPaletteArea.topLeft() + QPoint(10, 5));
        QTest::mouseClick(&View(window), Qt::LeftButton, {},
                          kBoardArea.topLeft() + QPoint(5 * 16 + 3, 4 * 16 + 9));
        QCOMPARE(window.game().Cells.Code(5, 4), 17);
        QVERIFY(ShowsTiles(Drawn(window, kBoardArea), 80, 64, {17}));
    }

    void theLabelsShowThePlay() {
        StartFolder folder;
        folder.WriteScreen('A', {{{3, 5}, 21}, {{4, 5}, 21}, {{30, 2}, 21}});
        MainWindow window;
        QCOMPARE(LabelText(window, LabelId::Score), QStringLiteral("00000"));
        QCOMPARE(LabelText(window, LabelId::Energy), QStringLiteral("00/00"));
        QCOMPARE(LabelText(window, LabelId::Lives), QStringLiteral("3/A"));
        QCOMPARE(LabelText(window, LabelId::Timer), QStringLiteral("1500"));
        window.findChild<QPushButton*>(QStringLiteral("playButton"))->click();
        QCOMPARE(LabelText(window, LabelId::Energy), QStringLiteral("0/3"));
        window.game().OnClockTick();
        QVERIFY(LabelText(window, LabelId::Timer).toInt() < 1500);
    }

    // A trap costs a ball with a box under the program's title; the last pill
    // shows the "Marvolo" box on two lines, and a next screen that is missing
    // ends in the error box while the program goes on.
    void playShowsItsBoxes() {
        // As the generic desktop theme under X does, the style asks for icons
        // on dialog buttons.
        struct ButtonIconsStyle : QProxyStyle {
            int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returned) const override {
                if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
                return QProxyStyle::styleHint(hint, option, widget, returned);
            }
        };
        const QString usualStyle = QApplication::style()->name();
        QApplication::setStyle(new ButtonIconsStyle);
        StartFolder folder;
        folder.WriteScreen('A', {{{2, 0}, 30}, {{5, 5}, 21}});
        MainWindow window;
        window.findChild<QPushButton*>(QStringLiteral("playButton"))->click();
        auto boxes = CloseBoxesDuring([&] { Ticks(window, 12); });
        QCOMPARE(boxes.size(), std::size_t{1});
        QCOMPARE(boxes[0].caption, ApplicationTitle());
        QCOMPARE(boxes[0].text, QStringLiteral("Your Ball was lost."));
        QCOMPARE(LabelText(window, LabelId::Lives), QStringLiteral("2/A"));
        QVERIFY(window.timers().Enabled(TimerId::Ball));

        folder.WriteScreen('A', {{{2, 0}, 21}});
        window.findChild<QPushButton*>(QStringLiteral("playButton"))->click();
        boxes = CloseBoxesDuring([&] { Ticks(window, 12); });
        QCOMPARE(boxes.size(), std::size_t{2});
        QCOMPARE(boxes[0].caption, QStringLiteral("Marvolo"));
        QCOMPARE(boxes[0].text, QStringLiteral("All Energy Pills Collected\nScreen Complete"));
        QVERIFY(boxes[1].critical);
        QVERIFY2(boxes[1].text.startsWith(QStringLiteral("Cannot open file")), qPrintable(boxes[1].text));
        QVERIFY(boxes[1].text.contains(QStringLiteral("B.ztx")));
        QVERIFY(!window.timers().Enabled(TimerId::Ball));
        // The OK buttons carry no icon, whatever the desktop's theme would add.
        for (const ClosedBox& box : boxes) QVERIFY(!box.okHasIcon);
        QApplication::setStyle(usualStyle);
    }

    // A failure that escapes any handler gets its box, and so does another
    // raised while that box is open, as a Windows program's boxes do; only a
    // message whose box is still open is not shown twice.
    void everyFailureReachesAnErrorBox() {
        const auto boxes = CloseBoxesDuring([] {
            QTimer::singleShot(0, [] { throw Failure("first"); });
            QTimer::singleShot(0, [] { throw Failure("second"); });
            QTimer::singleShot(0, [] { throw Failure("second"); });
            QTest::qWait(200);
            QTimer::singleShot(0, [] { throw std::runtime_error("third"); });
            QTest::qWait(200);
        });
        QStringList texts;
        for (const ClosedBox& box : boxes) {
            texts << box.text;
            QVERIFY(box.critical);
        }
        // The box on top is answered first.
        QCOMPARE(texts, (QStringList{"second", "first", "third"}));
    }

    // The dialogs open in Levels under the start folder; the open one offers
    // the screen files, the save one adds the extension to a bare name. While
    // either is open the ball stands still and the clock goes on.
    void theDesignerDialogs() {
        StartFolder folder;
        folder.WriteScreen('A', {{{9, 9}, 21}});
        MainWindow window;
        window.findChild<QPushButton*>(QStringLiteral("playButton"))->click();
        Game& game = window.game();

        // What the first dialog showed. Every dialog is answered until the
        // action returns, so no check can hang. The name is typed into the
        // field itself: selectFile leaves a field that has the focus as it is.
        struct Seen {
            bool answered = false;
            bool ballHeld = false;
            bool clockRuns = false;
            QString folder;
            QString suffix;
            QStringList filters;
        };
        auto answering = [&](bool save, const std::function<void()>& action) {
            Seen seen;
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, [&] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                if (!dialog) return;
                if (!seen.answered) {
                    seen = {true,
                            !window.timers().Running(TimerId::Ball),
                            window.timers().Running(TimerId::Clock),
                            QDir(dialog->directory()).canonicalPath(),
                            dialog->defaultSuffix(),
                            dialog->nameFilters()};
                }
                if (!save) return dialog->reject();
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                if (!name) return dialog->reject();
                name->setText(QStringLiteral("B"));
                QMetaObject::invokeMethod(dialog, "accept");
            });
            poll.start(20);
            action();
            return seen;
        };
        const QString levels = QDir(folder.levels()).canonicalPath();
        const Seen opened = answering(false, [&] { window.Run([&] { game.OpenScreenInDesigner(); }); });
        QVERIFY(opened.ballHeld && opened.clockRuns);
        QCOMPARE(opened.folder, levels);
        QCOMPARE(opened.suffix, QStringLiteral("ZTX"));
        QCOMPARE(opened.filters, QStringList{QStringLiteral("ZTRX Levels (*.ZTX)")});
        QVERIFY(window.timers().Running(TimerId::Ball));

        const Seen saving = answering(true, [&] { window.Run([&] { game.SaveDesignedScreen(); }); });
        QVERIFY(saving.ballHeld && saving.clockRuns);
        QCOMPARE(saving.folder, levels);
        QCOMPARE(saving.suffix, QStringLiteral("ZTX"));
        QFile saved(folder.levels() + QStringLiteral("/B.ZTX"));
        QVERIFY(saved.exists());
        QCOMPARE(saved.size(), 1320);
    }
};

ZTX_UI_TEST_MAIN(BoardTest)
#include "BoardTest.moc"
