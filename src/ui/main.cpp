// A Zentrix: starts the application and runs it until the main window closes.
#include <QtGlobal>

#include "ui/Application.h"
#include "ui/MainWindow.h"

int main(int argc, char** argv) {
    // The ball repaints a 16-pixel square many times a second. Under X, Qt's
    // shared-memory upload waits on a round trip to the server for each such
    // frame, which costs more than sending the few pixels over the socket.
    qputenv("QT_XCB_NO_MITSHM", "1");
    ztx::ui::Application app(argc, argv);
    ztx::ui::MainWindow window;
    window.show();
    return app.exec();
}
