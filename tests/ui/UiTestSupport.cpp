// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for the front end's tests.
#include "UiTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include "frontend/Layout.h"
#include "ui/Assets.h"
#include "ui/QtGeometry.h"

namespace ztx::ui::testing {

// The old directory is saved before the body switches away from it, and Levels/ is made first so
// WriteScreen has somewhere to write.
StartFolder::StartFolder() : previous_(QDir::currentPath()) {
    QDir(dir_.path()).mkdir(QStringLiteral("Levels"));
    QDir::setCurrent(dir_.path());
}

// Runs before dir_ is destroyed, so the process has left the folder by the time it is removed.
StartFolder::~StartFolder() { QDir::setCurrent(previous_); }

// Keys are {column, row}. A row is 32 two-digit cells plus CR LF, 66 bytes, so {9, 9} = 21 lands
// at byte 9 * 66 + 18 = 612. Values must stay below 100, as a third digit would shift all that
// follows.
void StartFolder::WriteScreen(char letter, const std::map<std::pair<int, int>, int>& cells) const {
    QByteArray text;
    for (int row = 0; row < 20; ++row) {
        for (int col = 0; col < 32; ++col) {
            const auto cell = cells.find({col, row});
            text += QByteArray::number(cell == cells.end() ? 0 : cell->second).rightJustified(2, '0');
        }
        text += "\r\n";
    }
    QFile file(levels() + QLatin1Char('/') + QLatin1Char(letter) + QStringLiteral(".ztx"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

std::vector<ClosedBox> CloseBoxesDuring(const std::function<void()>& action) {
    std::vector<ClosedBox> closed;
    QTimer closer;
    // A modal box blocks the action in its own event loop, where this timer still fires.
    QObject::connect(&closer, &QTimer::timeout, [&closed] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        closed.push_back(
            {box->windowTitle(), box->text(), box->icon() == QMessageBox::Critical, !ok->icon().isNull()});
        // Clicked last, since the box's details must be read before it closes.
        ok->click();
    });
    closer.start(10);
    action();
    return closed;
}

QImage Grab(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

QRect InPlayPanel(const frontend::Rect& part) { return ToQRect(part.Moved(frontend::kPlayPanel.TopLeft())); }

QRect InTitlePanel(const frontend::Rect& part) {
    return ToQRect(part.Moved(frontend::kTitlePanel.TopLeft()));
}

// Tiles lie four to a row: tile 21 is column 1, row 5, at (16, 80).
QImage TilePixels(int tile) {
    const QImage sheet = LoadPicture(QStringLiteral("tiles.png"));
    return sheet.copy((tile % 4) * 16, (tile / 4) * 16, 16, 16);
}

}  // namespace ztx::ui::testing
