// SPDX-License-Identifier: GPL-3.0-or-later
// A Zentrix: starts the application and runs it until the main window closes.
#include "ui/Application.h"
#include "ui/MainWindow.h"

int main(int argc, char** argv) {
    ztx::ui::Application::ReturnLargeBlocks();
    ztx::ui::Application::PreferSocketUploads();
    ztx::ui::Application app(argc, argv);
    ztx::ui::MainWindow window;
    window.show();
    return app.exec();
}
