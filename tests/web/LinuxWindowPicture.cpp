// SPDX-License-Identifier: GPL-3.0-or-later
// `web_linux_window OUT.png`: the Linux window on its title screen, the
// title wholly revealed and no glint yet, as the page's tests compare it.
#include <QImage>

#include "UiTestSupport.h"
#include "board/Game.h"
#include "ui/Application.h"
#include "ui/MainWindow.h"

int main(int argc, char** argv) {
    ztx::ui::Application app(argc, argv);
    if (argc != 2) return 2;
    ztx::ui::MainWindow window;
    for (int row = 0; row < ztx::Game::kTitleRows; row += 10)
        window.Run([&] { window.game().OnTick(ztx::TimerId::TitleReveal); });
    return ztx::ui::testing::Grab(window).save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
