// SPDX-License-Identifier: GPL-3.0-or-later
// The platform interface in Qt.
#include "ui/QtPlatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QWidget>
#include <filesystem>

#include "board/ScreenFolderChoice.h"
#include "sound/GameSounds.h"
#include "ui/MessageBoxes.h"

namespace ztx::ui {

QtPlatform::QtPlatform(frontend::Cabinet& cabinet, PlatformParts parts)
    : RasterPlatform(cabinet), parts_(std::move(parts)) {}

void QtPlatform::SwitchTimer(TimerId timer, bool enabled, int intervalMs) {
    parts_.timers.Switch(timer, enabled, intervalMs);
}

// A box or dialog holds up the handler that opens it: what the handler drew
// so far is put on the screen first.
void QtPlatform::ShowOutcome(PlayOutcome outcome) {
    parts_.present();
    RecordBox(frontend::OutcomeLine(outcome));
    ShowMessageBox(&parts_.window, frontend::OutcomeBoxTexts(outcome, ApplicationTitle().toStdString()));
}

void QtPlatform::ShowError(const std::string& text) {
    parts_.present();
    RecordBox(frontend::ErrorLine(text));
    ShowErrorBox(&parts_.window, QString::fromStdString(text));
}

void QtPlatform::PlaySound(Cue cue) {
    frontend::Record(frontend::CueLine(cue));
    parts_.sound.Play(cue);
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
