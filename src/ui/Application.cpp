// SPDX-License-Identifier: GPL-3.0-or-later
// The application object, with failures caught at the event boundary.
#include "ui/Application.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <QSettings>
#include <exception>  // ztx::Failure is one of these

#include "ui/MessageBoxes.h"

namespace ztx::ui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(ApplicationTitle());
    // The program keeps no settings. Qt's file dialog would store its history
    // and column widths in the user's settings: they are sent where no file
    // can be made or read.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
}

void Application::ReturnLargeBlocks() {
#ifdef __GLIBC__
    // The pictures are decoded through a second copy and each panel's are
    // let go when it hides. glibc would keep such blocks in its heap once
    // one was freed, raising its threshold for pages of their own.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
#endif
}

void Application::PreferSocketUploads() {
    // The ball repaints a 16-pixel square many times a second. Under X, Qt's
    // shared-memory upload waits on a round trip to the server for each such
    // frame, which costs more than sending the few pixels over the socket.
    // Qt reads only whether the variable is set; a user who set it keeps it.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        ShowErrorBox(activeWindow(), QString::fromStdString(failure.what()));
    }
    return true;
}

}  // namespace ztx::ui
