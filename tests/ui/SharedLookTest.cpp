// SPDX-License-Identifier: GPL-3.0-or-later
// The shared look in the Qt window: the portable decoder reads every shipped
// picture as Qt's own reader does, and the window shows the cabinet's
// picture pixel for pixel (the push buttons, each front end's own, aside).
#include <QDir>
#include <QImage>
#include <QTest>

#include "UiTestSupport.h"
#include "board/Game.h"
#include "frontend/Layout.h"
#include "ui/Assets.h"
#include "ui/MainWindow.h"
#include "ui/WindowShape.h"

namespace ztx::ui::testing {
namespace {

// Every pixel inside the window's outline and off the push buttons.
void CompareWithCabinet(MainWindow& window) {
    window.Run([] {});
    const QImage shown = Grab(window);
    const QImage painted = ToQImage(window.cabinet().Frame());
    const QRegion outline = MainWindowShape();
    int differing = 0;
    QPoint first;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            const QPoint p(x, y);
            if (!outline.contains(p)) continue;
            bool onButton = false;
            for (const frontend::ButtonControl& button : frontend::kButtons)
                onButton = onButton || button.rect.Contains({x, y});
            if (onButton || shown.pixel(p) == painted.pixel(p)) continue;
            if (differing++ == 0) first = p;
        }
    }
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ, the first at %2,%3")
                                            .arg(differing)
                                            .arg(first.x())
                                            .arg(first.y())));
}

class SharedLookTest : public QObject {
    Q_OBJECT
private slots:
    void decoderReadsEveryPictureAsQtDoes() {
        const QDir assets(QStringLiteral(ZTX_ASSETS_DIR));
        const QStringList pictures = assets.entryList({QStringLiteral("*.png")});
        QVERIFY(!pictures.isEmpty());
        for (const QString& name : pictures) {
            const QImage byQt = QImage(assets.filePath(name)).convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(LoadPicture(name), byQt);
        }
    }

    // The window shows the shared cabinet's picture as it is, on the title
    // screen and in play.
    void theWindowShowsTheCabinet() {
        StartFolder folder;
        QVERIFY(
            QFile::copy(QStringLiteral(ZTX_LEVELS_DIR "/A.ztx"), folder.levels() + QStringLiteral("/A.ztx")));
        MainWindow window;
        Game& game = window.game();
        for (int i = 0; i < 40; ++i) window.Run([&] { game.OnTick(TimerId::TitleReveal); });
        window.Run([&] { game.OnTick(TimerId::Glint); });
        CompareWithCabinet(window);

        window.Run([&] { game.StartNewGame(); });
        for (int i = 0; i < 13; ++i) window.Run([&] { game.OnTick(TimerId::Ball); });
        window.Run([&] { game.OnTick(TimerId::Clock); });
        CompareWithCabinet(window);
    }
};

}  // namespace
}  // namespace ztx::ui::testing

ZTX_UI_TEST_MAIN(ztx::ui::testing::SharedLookTest)
#include "SharedLookTest.moc"
