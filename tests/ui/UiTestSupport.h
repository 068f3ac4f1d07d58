// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for the front end's tests: a start folder with screens, closing
// modal boxes from a timer, and reading pixels back.
#pragma once

#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "frontend/Geometry.h"
#include "ui/Application.h"

class QWidget;

namespace ztx::ui::testing {

// A temporary start folder holding Levels/, made the current directory
// while it lives, so the window under test reads its screens from there.
class StartFolder {
public:
    StartFolder();
    ~StartFolder();

    QString path() const { return dir_.path(); }
    QString levels() const { return dir_.path() + QStringLiteral("/Levels"); }
    // Writes Levels/<letter>.ztx with the given cells; every other cell is 0.
    void WriteScreen(char letter, const std::map<std::pair<int, int>, int>& cells) const;

private:
    QTemporaryDir dir_;
    QString previous_;
};

// What a modal box said when a test closed it.
struct ClosedBox {
    QString caption;
    QString text;
    bool critical = false;
    bool okHasIcon = false;
};

// Runs the action; every message box it opens is noted and closed with OK.
std::vector<ClosedBox> CloseBoxesDuring(const std::function<void()>& action);

QImage Grab(QWidget& widget);

// Where a part of the play panel or the title panel lies in the window.
QRect InPlayPanel(const frontend::Rect& part);
QRect InTitlePanel(const frontend::Rect& part);

// The tile sheet's own pixels, as the program embeds it.
QImage TilePixels(int tile);

}  // namespace ztx::ui::testing

// A test main that uses the program's own application object.
#define ZTX_UI_TEST_MAIN(TestClass)             \
    int main(int argc, char** argv) {           \
        ztx::ui::Application app(argc, argv);   \
        TestClass test;                         \
        return QTest::qExec(&test, argc, argv); \
    }
