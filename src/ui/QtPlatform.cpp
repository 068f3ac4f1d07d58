// SPDX-License-Identifier: GPL-3.0-or-later
// The platform interface in Qt.
#include "ui/QtPlatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QWidget>
#include <filesystem>
#include <utility>

#include "board/ScreenFolderChoice.h"
#include "ui/MessageBoxes.h"

namespace ztx::ui {

QtPlatform::QtPlatform(frontend::Cabinet& cabinet, QWidget& window, frontend::DesktopParts parts)
    : DesktopPlatform(cabinet, std::move(parts)), window_(window) {}

void QtPlatform::OpenMessageBox(const frontend::BoxTexts& box) { ShowMessageBox(&window_, box); }

void QtPlatform::OpenErrorBox(const std::string& text) {
    ShowErrorBox(&window_, QString::fromStdString(text));
}

std::string QtPlatform::CurrentDirectory() { return std::filesystem::current_path().string(); }

ScreenFolders QtPlatform::LocateScreens() {
    // The shipped screens beside the program, as in a folder unzipped or
    // built, or where the installed program finds them from its own folder.
    const QDir program(QCoreApplication::applicationDirPath());
    const QString beside = program.absoluteFilePath(QStringLiteral("Levels"));
    const QString shipped =
        QDir(beside).exists() ? beside
                              : QDir::cleanPath(program.absoluteFilePath(QStringLiteral(ZTX_SHIPPED_LEVELS)));
    return ChooseScreenFolders(
        CurrentDirectory(), shipped.toStdString(),
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString());
}

}  // namespace ztx::ui
