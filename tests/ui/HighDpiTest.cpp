// SPDX-License-Identifier: GPL-3.0-or-later
// At a device pixel ratio of 2 every picture and tile is doubled pixel for
// pixel, never smoothed. Run with QT_SCALE_FACTOR=2.
#include "UiTestSupport.h"
#include "frontend/Layout.h"
#include "ui/Assets.h"
#include "ui/MainWindow.h"
#include "ui/QtGeometry.h"

using namespace ztx;
using namespace ztx::ui;
using namespace ztx::ui::testing;

namespace {

// Each source pixel (over black) appears as a 2 x 2 block at `at` * 2.
bool ShowsDoubled(const QImage& shown, const QImage& source, QPoint at) {
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const QRgb p = source.pixel(x, y);
            const QRgb expected = qAlpha(p) == 0 ? 0xff000000 : (p | 0xff000000);
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    const QPoint pixel(2 * (at.x() + x) + dx, 2 * (at.y() + y) + dy);
                    if ((shown.pixel(pixel) | 0xff000000) != expected) return false;
                }
            }
        }
    }
    return true;
}

// What the window shows of an area, in device pixels.
QImage Shown(MainWindow& window, const QRect& area) {
    return window.grab().toImage().copy(QRect(area.topLeft() * 2, area.size() * 2));
}

}  // namespace

class HighDpiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void picturesAndTilesStayCrisp() {
        StartFolder folder;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.devicePixelRatio(), 2.0);
        Game& game = window.game();
        for (int i = 0; i < 38; ++i) window.Run([&] { game.OnTitleRevealTick(); });
        const QImage title = Shown(window, ToQRect(frontend::kTitlePanel));
        QVERIFY(ShowsDoubled(title, LoadPicture(QStringLiteral("title.png")).copy(0, 0, 510, 380),
                             QPoint(16, 4)));

        window.Run([&] {
            game.platform().ShowPanel(PanelId::Play);
            game.DrawBoard();
            for (const int tile : {21, 30, 38}) game.DrawCell(tile - 20, 2, tile);
        });
        const QImage board = Shown(window, InPlayPanel(frontend::kBoard));
        QCOMPARE(board.size(), QSize(960, 576));
        for (const int tile : {21, 30, 38})
            QVERIFY(ShowsDoubled(board, TilePixels(tile), QPoint((tile - 20) * 16, 32)));
    }

    // The bitmap text stays two colours, each of its pixels a sharp block.
    void textStaysCrisp() {
        StartFolder folder;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.Run([&] {
            window.game().platform().ShowPanel(PanelId::Play);
            window.game().platform().SetLabel(LabelId::Timer, "1234");
        });
        const QRect clock = InPlayPanel(frontend::LabelRect(LabelId::Timer));
        const QImage shown = Shown(window, clock);
        QCOMPARE(shown.size(), clock.size() * 2);
        int white = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb p = shown.pixel(x, y) | 0xff000000;
                QVERIFY(p == 0xffffffff || p == 0xff000000);
                white += p == 0xffffffff;
            }
        }
        QVERIFY(white > 0);
        QCOMPARE(white % 16, 0);  // each font pixel: 2 x 2 of the label, 4 x 4 on the screen
    }
};

ZTX_UI_TEST_MAIN(HighDpiTest)
#include "HighDpiTest.moc"
