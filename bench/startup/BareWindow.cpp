// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for start-up time and memory: a bare Qt window of the game's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(584, 552);
    window.show();
    return app.exec();
}
