// The application object, with failures caught at the event boundary.
#include "ui/Application.h"

#include <exception>  // ztx::Failure is one of these

#include "ui/MessageBoxes.h"

namespace ztx::ui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(ApplicationTitle());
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
