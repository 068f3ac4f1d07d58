// SPDX-License-Identifier: GPL-3.0-or-later
// The main window and the About box as built: shapes, layout, focus, the
// title screen's reveal and glints, the popup menus and dragging.
#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOptionMenuItem>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "UiTestSupport.h"
#include "frontend/Layout.h"
#include "ui/AboutBox.h"
#include "ui/Assets.h"
#include "ui/BitmapFont.h"
#include "ui/MainWindow.h"
#include "ui/MessageBoxes.h"
#include "ui/PaceTimer.h"
#include "ui/QtGeometry.h"
#include "ui/WindowShape.h"

using namespace ztx;
using namespace ztx::ui;
using namespace ztx::ui::testing;

namespace {

// Whether the panel shows the picture at `at` (picture pixels with no alpha
// stand for black, the panel's colour).
bool ShowsPicture(const QImage& panel, const QImage& picture, QPoint at, int rows) {
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            const QRgb expected = qAlpha(p) == 0 ? 0xff000000 : (p | 0xff000000);
            if ((panel.pixel(at.x() + x, at.y() + y) | 0xff000000) != expected) return false;
        }
    }
    return true;
}

QPushButton* Button(QWidget& window, const char* name) {
    return window.findChild<QPushButton*>(QString::fromLatin1(name));
}

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shapesAreExact_data() {
        QTest::addColumn<bool>("mainWindow");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("inside");
        QTest::newRow("top-left corner") << true << QPoint(0, 0) << false;
        QTest::newRow("first row starts after the curve") << true << QPoint(43, 0) << true;
        QTest::newRow("first row, just before") << true << QPoint(42, 0) << false;
        QTest::newRow("first row mirrored") << true << QPoint(540, 0) << true;
        QTest::newRow("first row mirrored, just after") << true << QPoint(541, 0) << false;
        QTest::newRow("left edge mid-height") << true << QPoint(0, 272) << true;
        QTest::newRow("right edge excluded") << true << QPoint(584, 272) << false;
        QTest::newRow("last row of the shape") << true << QPoint(292, 544) << true;
        QTest::newRow("bottom 7 rows excluded") << true << QPoint(292, 545) << false;
        QTest::newRow("bottom-right corner") << true << QPoint(583, 544) << false;
        QTest::newRow("about: centre") << false << QPoint(174, 167) << true;
        QTest::newRow("about: bounding corner") << false << QPoint(20, 16) << false;
        QTest::newRow("about: top of the ellipse") << false << QPoint(174, 16) << true;
        QTest::newRow("about: above the ellipse") << false << QPoint(174, 15) << false;
        QTest::newRow("about: right edge excluded") << false << QPoint(328, 167) << false;
        QTest::newRow("about: lower strip") << false << QPoint(174, 330) << false;
    }
    void shapesAreExact() {
        QFETCH(bool, mainWindow);
        QFETCH(QPoint, point);
        QFETCH(bool, inside);
        const QRegion shape = mainWindow ? MainWindowShape() : AboutBoxShape();
        QCOMPARE(shape.contains(point), inside);
    }

    // The layout as the player sees it: the cabinet picture covers the
    // window; every control lies whole inside the window's shape; the panels
    // lie on the cabinet's black screen, the glyph buttons above it, and the
    // title line and then the five buttons below it, in one row in their tab
    // order.
    void controlsStandOnTheCabinet() {
        StartFolder folder;
        MainWindow window;
        QCOMPARE(window.size(), QSize(584, 552));
        QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(ToQRect(frontend::kCabinetPicture).contains(window.rect()));

        const QImage cabinet = LoadPicture(QStringLiteral("background.png"), kPureGreen);
        const QRect playPanel = ToQRect(frontend::kPlayPanel), titlePanel = ToQRect(frontend::kTitlePanel);
        for (const QRect& panel : {playPanel, titlePanel}) {
            const QRect under = panel.translated(-ToQPoint(frontend::kCabinetPicture.TopLeft()));
            QVERIFY(cabinet.rect().contains(under));
            for (int y = under.top(); y <= under.bottom(); ++y) {
                for (int x = under.left(); x <= under.right(); ++x) {
                    if ((cabinet.pixel(x, y) | 0xff000000) != 0xff000000)
                        QFAIL(qPrintable(QStringLiteral("a panel covers wood at %1,%2").arg(x).arg(y)));
                }
            }
        }
        QVERIFY(playPanel.contains(InPlayPanel(frontend::kBoard)));

        const QRect close = ToQRect(frontend::kCloseButton), minimize = ToQRect(frontend::kMinimizeButton);
        // The signature, sized to its text in doubled pixels.
        const BitmapFont font(Qt::yellow);
        const QRect title(ToQPoint(frontend::kSignatureAt),
                          QSize(font.TextWidth(ToQString(frontend::kSignature)) * 2, font.Height() * 2));
        const char* order[] = {"playButton", "startScreenButton", "difficultyButton", "designerButton",
                               "aboutButton"};
        std::vector<QRect> buttons;
        for (const char* name : order) buttons.push_back(Button(window, name)->geometry());
        const QRect panels = playPanel | titlePanel;

        std::vector<QRect> controls = {close, minimize, title};
        controls.insert(controls.end(), buttons.begin(), buttons.end());
        for (const QRect& control : controls)
            QVERIFY(QRegion(control).subtracted(MainWindowShape()).isEmpty());
        QVERIFY(minimize.right() < close.left());
        QVERIFY(close.bottom() < panels.top() && minimize.bottom() < panels.top());
        QVERIFY(title.top() > panels.bottom());
        QCOMPARE(title.x(), buttons.front().x());
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            QVERIFY(buttons[i].top() > title.bottom());
            QCOMPARE(buttons[i].y(), buttons.front().y());
            QCOMPARE(buttons[i].height(), buttons.front().height());
            if (i > 0) QVERIFY(buttons[i].left() > buttons[i - 1].right());
        }

        QCOMPARE(ToQString(frontend::kSignature), QStringLiteral("A Marvolo - 1989"));
        // The signature's yellow ink shows inside its place and nowhere below the panels beside it.
        const QImage shown = Grab(window);
        QRect ink;
        for (int y = panels.bottom() + 1; y < buttons.front().top(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) == qRgb(255, 255, 0)) ink |= QRect(x, y, 1, 1);
        QVERIFY(!ink.isEmpty());
        QVERIFY(title.contains(ink));
        QCOMPARE(window.cabinet().Panel(), PanelId::Title);
    }

    // Focus starts on "&Play Game" and Tab walks the five buttons in order;
    // Enter and Space press the focused button.
    void theKeyboardWorksTheButtons() {
        StartFolder folder;
        folder.WriteScreen('A', {{{9, 9}, 21}});
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QPushButton* play = Button(window, "playButton");
        QCOMPARE(QApplication::focusWidget(), play);
        const char* order[] = {"startScreenButton", "difficultyButton", "designerButton", "aboutButton",
                               "playButton"};
        QWidget* at = play;
        for (const char* next : order) {
            at = at->nextInFocusChain();
            while (at->focusPolicy() == Qt::NoFocus) at = at->nextInFocusChain();
            QCOMPARE(at->objectName(), QString::fromLatin1(next));
        }
        // The access key works alone too, as nothing on the window takes text.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_P}) {
            int clicks = 0;
            auto counting = connect(play, &QPushButton::clicked, [&] { ++clicks; });
            QTest::keyClick(play, key);
            QTest::qWait(300);  // an access key clicks with a short animation
            disconnect(counting);
            QCOMPARE(clicks, 1);
        }
    }

    // The title picture shows its top rows as they are revealed, 10 a tick,
    // and only the shown part takes a click.
    void theTitleIsRevealedRowByRow() {
        StartFolder folder;
        folder.WriteScreen('A', {});
        MainWindow window;
        Game& game = window.game();
        const QRect panel = ToQRect(frontend::kTitlePanel);
        const auto shownRows = [&] {  // of the title picture, as a click finds them
            int rows = 0;
            while (window.cabinet().PartAt({panel.left() + 16, panel.top() + 4 + rows}) ==
                   frontend::CabinetPart::TitlePicture)
                ++rows;
            return rows;
        };
        const QImage title = LoadPicture(QStringLiteral("title.png"));
        for (int i = 0; i < 5; ++i) window.Run([&] { game.OnTitleRevealTick(); });
        QImage shown = Grab(window).copy(panel);
        QVERIFY(ShowsPicture(shown, title, QPoint(16, 4), 50));
        for (int x = 16; x < 526; ++x) QCOMPARE(shown.pixel(x, 54) | 0xff000000, 0xff000000u);
        QCOMPARE(shownRows(), 50);

        for (int i = 5; i < 38; ++i) window.Run([&] { game.OnTitleRevealTick(); });
        QCOMPARE(shownRows(), 380);
        QVERIFY(!window.timers().Enabled(TimerId::TitleReveal));
        QVERIFY(window.timers().Enabled(TimerId::Glint));
        QVERIFY(ShowsPicture(Grab(window).copy(panel), title, QPoint(16, 4), 380));

        auto* view = window.findChild<QWidget*>(QStringLiteral("cabinet"));
        QTest::mouseClick(view, Qt::LeftButton, {}, panel.topLeft() + QPoint(16 + 100, 4 + 100));
        QCOMPARE(window.cabinet().Panel(), PanelId::Play);
    }

    // The glints show mirrored, upside down, half round and upright over the
    // tagline, then none, a second each.
    void theGlintsCycle() {
        StartFolder folder;
        MainWindow window;
        Game& game = window.game();
        for (int i = 0; i < 38; ++i) window.Run([&] { game.OnTitleRevealTick(); });
        for (const int glint : {1, 3, 2, 4, 0, 1}) {
            window.Run([&] { game.OnGlintTick(); });
            const QImage shown = Grab(window).copy(ToQRect(frontend::kTitlePanel));
            // With none, the title picture's own tagline shows.
            const QImage picture = glint == 0
                                       ? LoadPicture(QStringLiteral("title.png")).copy(268, 359, 122, 29)
                                       : LoadPicture(QStringLiteral("glint%1.png").arg(glint));
            QVERIFY(ShowsPicture(shown, picture, QPoint(284, 363), 29));
        }
    }

    // Each menu opens at its button's top-right corner and holds the ball
    // still; its choice moves the one check mark and reaches the game.
    void theMenusOpenBesideTheirButtons() {
        StartFolder folder;
        folder.WriteScreen('A', {{{9, 9}, 21}});
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Button(window, "playButton")->click();
        QPushButton* start = Button(window, "startScreenButton");
        QPoint openedAt;
        bool ballHeld = false;
        QTimer::singleShot(50, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            openedAt = menu->pos();
            ballHeld = !window.timers().Running(TimerId::Ball) && window.timers().Running(TimerId::Clock);
            menu->setActiveAction(menu->actions().at(2));
            QTest::keyClick(menu, Qt::Key_Return);
        });
        start->click();
        QCOMPARE(openedAt, start->mapToGlobal(QPoint(start->width(), 0)));
        QVERIFY(ballHeld);
        QVERIFY(window.timers().Running(TimerId::Ball));
        QCOMPARE(window.game().StartLetter, 'K');
        auto* menu = window.findChild<QMenu*>(QStringLiteral("startScreenMenu"));
        QStringList checked;
        for (QAction* item : menu->actions()) {
            if (item->isChecked()) checked << item->text();
        }
        QCOMPARE(checked, QStringList{QStringLiteral("K")});
        menu->actions().at(2)->trigger();  // chosen again, it stays checked
        QVERIFY(menu->actions().at(2)->isChecked());

        auto* designer = window.findChild<QMenu*>(QStringLiteral("designerMenu"));
        QStringList items;
        for (QAction* item : designer->actions())
            items << (item->isSeparator() ? QStringLiteral("-") : item->text());
        QCOMPARE(items, (QStringList{"&Start Designer", "-", "&Open Level", "&Save Level", "-",
                                     "&Start Current Level", "&Stop Current Level", "-", "&Clear Screen"}));
        auto* levels = window.findChild<QMenu*>(QStringLiteral("difficultyMenu"));
        QCOMPARE(levels->actions().at(0)->text(), QStringLiteral("&Easy"));
        QVERIFY(levels->actions().at(0)->isChecked());

        // Both menus mark their choice with a check mark, not a radio dot.
        struct MarkKinds : QProxyStyle {
            mutable QList<QStyleOptionMenuItem::CheckType> drawn;
            void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const override {
                const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
                if (item && item->menuItemType == QStyleOptionMenuItem::Normal) drawn << item->checkType;
                QProxyStyle::drawControl(element, option, painter, widget);
            }
        };
        for (QMenu* marked : {menu, levels}) {
            MarkKinds style;
            marked->setStyle(&style);
            marked->grab();
            marked->setStyle(nullptr);
            QCOMPARE(style.drawn.size(), marked->actions().size());
            for (const auto kind : style.drawn) QCOMPARE(kind, QStyleOptionMenuItem::NonExclusive);
        }
    }

    // Pressing on the wood and moving keeps the pressed point under the
    // cursor; a press on the title label moves nothing.
    void theWindowIsDraggedByItsWood() {
        StartFolder folder;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.move(100, 100);
        auto* wood = window.findChild<QWidget*>(QStringLiteral("cabinet"));
        // Each event where the pointer is on the screen, in the window as it stands.
        auto send = [&](QEvent::Type type, QPoint global, Qt::MouseButtons held) {
            QMouseEvent event(type, global - window.pos(), global, Qt::LeftButton, held, Qt::NoModifier);
            QApplication::sendEvent(wood, &event);
        };
        send(QEvent::MouseButtonPress, QPoint(108, 400), Qt::LeftButton);  // (8, 300) in the window
        send(QEvent::MouseMove, QPoint(150, 420), Qt::LeftButton);
        QCOMPARE(window.pos(), QPoint(142, 120));
        send(QEvent::MouseButtonRelease, QPoint(150, 420), Qt::NoButton);
        send(QEvent::MouseMove, QPoint(300, 300), Qt::NoButton);
        QCOMPARE(window.pos(), QPoint(142, 120));

        const QPoint onTitle = window.pos() + ToQPoint(frontend::kSignatureAt) + QPoint(3, 3);
        send(QEvent::MouseButtonPress, onTitle, Qt::LeftButton);
        send(QEvent::MouseMove, onTitle + QPoint(35, 9), Qt::LeftButton);
        QCOMPARE(window.pos(), QPoint(142, 120));
    }

    // The About box opens centred, then where it was left, with the game going
    // on behind it; Escape leaves it open and Enter, on its focused OK button,
    // closes it.
    void theAboutBox() {
        StartFolder folder;
        folder.WriteScreen('A', {{{9, 9}, 21}});
        MainWindow window;
        window.show();
        Button(window, "playButton")->click();
        AboutBox& about = window.aboutBox();
        QPoint firstAt;
        bool stayedOpen = false;
        bool gameGoesOn = false;
        QTimer::singleShot(50, [&] {
            QCOMPARE(QApplication::activeModalWidget(), &about);
            gameGoesOn = window.timers().Running(TimerId::Ball) && window.timers().Running(TimerId::Clock);
            firstAt = about.pos();
            QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("okButton"));
            QTest::keyClick(&about, Qt::Key_Escape);
            stayedOpen = about.isVisible();
            about.move(10, 20);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        Button(window, "aboutButton")->click();
        QVERIFY(gameGoesOn);
        QVERIFY(stayedOpen);
        QVERIFY(!about.isVisible());
        QCOMPARE(firstAt, CentredOnScreen(QSize(351, 343)));
        QTimer::singleShot(50, [&] {
            firstAt = about.pos();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        });
        Button(window, "aboutButton")->click();
        QCOMPARE(firstAt, QPoint(10, 20));
    }

    // Every line of the About box shows whole in its width and number of lines.
    void theAboutTextsFitTheirLines() {
        StartFolder folder;
        MainWindow window;
        const QList<QLabel*> labels = window.aboutBox().findChildren<QLabel*>();
        QCOMPARE(labels.size(), 7);
        for (const QLabel* label : labels) {
            const int lineSpacing = label->fontMetrics().lineSpacing();
            const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) / lineSpacing <=
                                                      label->height() / lineSpacing
                                                : label->sizeHint().width() <= label->width();
            QVERIFY2(fits, qPrintable(label->text()));
        }
    }

    // The close and minimize glyphs show no frame of their own: a raised one
    // under the mouse, a sunken one while held.
    void theGlyphButtonsFrameOnlyWhenTouched() {
        StartFolder folder;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* view = window.findChild<QWidget*>(QStringLiteral("cabinet"));
        const QRect close = ToQRect(frontend::kCloseButton);
        const QRgb light = qRgb(255, 255, 255), dark = qRgb(128, 128, 128);
        auto corners = [&] {
            const QImage image = Grab(window).copy(close);
            return std::pair{image.pixel(0, 0) | 0xff000000, image.pixel(14, 13) | 0xff000000};
        };
        const auto untouched = corners();
        QVERIFY(untouched.first != light && untouched.first != dark);
        QTest::mouseMove(view, close.center());
        QCOMPARE(corners(), (std::pair{light, dark}));
        QTest::mousePress(view, Qt::LeftButton, {}, close.center());
        QCOMPARE(corners(), (std::pair{dark, light}));
    }

    // The one Qt timer wakes for whatever runs: a held ball stays still
    // whatever the game switches meanwhile while the clock ticks on, and the
    // wake stops once nothing runs.
    void theWakeFollowsThePacers() {
        std::vector<TimerId> ticks;
        PaceTimer wake([&](TimerId timer) { ticks.push_back(timer); });
        frontend::Pacers& pacers = wake.Pacers();
        pacers.Switch(TimerId::Ball, true, 10);
        QVERIFY(wake.Armed());
        pacers.Hold(TimerId::Ball);
        QVERIFY(!wake.Armed());
        pacers.Switch(TimerId::Ball, false, 10);
        pacers.Switch(TimerId::Ball, true, 20);
        pacers.Switch(TimerId::Clock, true, 15);
        QTest::qWait(60);
        QVERIFY(!ticks.empty());
        QVERIFY(std::ranges::all_of(ticks, [](TimerId t) { return t == TimerId::Clock; }));
        pacers.Switch(TimerId::Clock, false, 15);
        pacers.Release(TimerId::Ball);
        ticks.clear();
        QTRY_VERIFY(!ticks.empty());
        QCOMPARE(ticks.front(), TimerId::Ball);
        pacers.Switch(TimerId::Ball, false, 20);
        QVERIFY(!wake.Armed());
    }

    // Shared memory is turned off for X only where the user left it alone.
    void theUsersSharedMemoryChoiceStands() {
        const bool wasSet = qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM");
        const QByteArray before = qgetenv("QT_XCB_NO_MITSHM");
        for (const auto& [set, expected] :
             {std::pair{QByteArray(), QByteArray("1")}, {QByteArray("0"), QByteArray("0")}}) {
            if (set.isNull()) {
                qunsetenv("QT_XCB_NO_MITSHM");
            } else {
                qputenv("QT_XCB_NO_MITSHM", set);
            }
            Application::PreferSocketUploads();
            QCOMPARE(qgetenv("QT_XCB_NO_MITSHM"), expected);
        }
        if (wasSet) {
            qputenv("QT_XCB_NO_MITSHM", before);
        } else {
            qunsetenv("QT_XCB_NO_MITSHM");
        }
    }

    void theTitleIsTheProgramName_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "/usr/games/Zentrix"
                               << "Zentrix";
        QTest::newRow("capitals lowered after the first") << "/opt/ZENTRIX.EXE"
                                                          << "Zentrix";
        QTest::newRow("first letter kept small") << "build/zenTRIX"
                                                 << "zentrix";
        QTest::newRow("only the last extension goes") << "/x/Game.v2.bin"
                                                      << "Game.v2";
    }
    void theTitleIsTheProgramName() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(TitleOfProgram(path), title);
    }
};

ZTX_UI_TEST_MAIN(WindowTest)
#include "WindowTest.moc"
