// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: a failure that escapes an event handler is shown
// in the error box and the program carries on.
#pragma once

#include <QApplication>

namespace ztx::ui {

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    // Before the application starts: frames go to X over the socket rather
    // than through shared memory, unless the user chose otherwise.
    // Large pictures in pages of their own, given back when they go.
    static void ReturnLargeBlocks();
    static void PreferSocketUploads();

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace ztx::ui
