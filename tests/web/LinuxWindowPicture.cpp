// SPDX-License-Identifier: GPL-3.0-or-later
// `web_linux_window FOLDER`: the Linux window on its title screen, the title
// wholly revealed, in each of its looks as the glints go round: FOLDER/
// title-0.png with no glint, then title-1.png to title-4.png a glint tick
// apart. The page's tests find the page's window among them.
#include <QImage>
#include <QString>

#include "UiTestSupport.h"
#include "board/Game.h"
#include "ui/Application.h"
#include "ui/MainWindow.h"

int main(int argc, char** argv) {
    ztx::ui::Application app(argc, argv);
    if (argc != 2) return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    ztx::ui::MainWindow window;
    for (int row = 0; row < ztx::Game::kTitleRows; row += 10)
        window.Run([&] { window.game().OnTick(ztx::TimerId::TitleReveal); });
    for (int look = 0; look < 5; ++look) {
        if (look > 0) window.Run([&] { window.game().OnTick(ztx::TimerId::Glint); });
        if (!ztx::ui::testing::Grab(window).save(folder + QStringLiteral("/title-%1.png").arg(look), "PNG"))
            return 1;
    }
    return 0;
}
