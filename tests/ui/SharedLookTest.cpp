// SPDX-License-Identifier: GPL-3.0-or-later
// The shared look against the Qt window: the portable decoder reads every
// shipped picture as Qt's own reader does, and the cabinet that the Windows
// and web front ends paint is the Qt window, pixel for pixel, on the title
// screen and in play (the push buttons, each front end's own, aside).
#include <QDir>
#include <QImage>
#include <QTest>
#include <filesystem>

#include "UiTestSupport.h"
#include "board/Game.h"
#include "frontend/Cabinet.h"
#include "frontend/Controls.h"
#include "frontend/PlayShown.h"
#include "frontend/PngCodec.h"
#include "frontend/RasterPlatform.h"
#include "ui/Assets.h"
#include "ui/MainWindow.h"
#include "ui/WindowShape.h"

namespace ztx::ui::testing {
namespace {

// A game on the portable cabinet, with nothing behind its timers and boxes.
class CabinetPlatform : public frontend::RasterPlatform {
public:
    using RasterPlatform::RasterPlatform;
    void SwitchTimer(TimerId, bool, int) override {}
    void ShowOutcome(PlayOutcome) override {}
    void ShowError(const std::string&) override {}
    std::optional<std::string> AskOpenPath(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> AskSavePath(const FileDialogRequest&) override { return std::nullopt; }
    void PlaySound(Cue) override {}
    std::string CurrentDirectory() override { return std::filesystem::current_path().string(); }
};

// Every pixel inside the window's outline and off the push buttons.
void CompareWithCabinet(MainWindow& window, frontend::Cabinet& cabinet) {
    cabinet.TakeRepainted();
    const QImage shown = Grab(window);
    const QImage painted = ToQImage(cabinet.Frame());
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

    void cabinetPaintsTheWindow() {
        StartFolder folder;
        QVERIFY(
            QFile::copy(QStringLiteral(ZTX_LEVELS_DIR "/A.ztx"), folder.levels() + QStringLiteral("/A.ztx")));
        MainWindow window;
        frontend::Cabinet cabinet(Pictures());
        CabinetPlatform platform(cabinet);
        Game game(platform);
        platform.onPlayShown = [&] {
            frontend::ShowPlaySurfaces(
                game, [&](const std::function<void()>& handler) { RunHandler(game, handler); });
        };
        const auto both = [&](const std::function<void(Game&)>& handler) {
            window.Run([&] { handler(window.game()); });
            RunHandler(game, [&] { handler(game); });
        };
        both([](Game& g) { g.StartUp(); });

        // The title half revealed, then whole with a glint over the tagline.
        for (int i = 0; i < 20; ++i) both([](Game& g) { g.OnTick(TimerId::TitleReveal); });
        CompareWithCabinet(window, cabinet);
        for (int i = 0; i < 20; ++i) both([](Game& g) { g.OnTick(TimerId::TitleReveal); });
        both([](Game& g) { g.OnTick(TimerId::Glint); });
        both([](Game& g) { g.OnTick(TimerId::Glint); });
        CompareWithCabinet(window, cabinet);

        // In play: header, frame, palette, board and labels, after a few steps.
        both([](Game& g) { g.StartNewGame(); });
        for (int i = 0; i < 13; ++i) both([](Game& g) { g.OnTick(TimerId::Ball); });
        both([](Game& g) { g.OnTick(TimerId::Clock); });
        CompareWithCabinet(window, cabinet);
    }
};

}  // namespace
}  // namespace ztx::ui::testing

ZTX_UI_TEST_MAIN(ztx::ui::testing::SharedLookTest)
#include "SharedLookTest.moc"
