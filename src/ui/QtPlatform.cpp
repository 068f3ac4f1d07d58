// SPDX-License-Identifier: GPL-3.0-or-later
// The platform interface carried out with the Qt widgets of the main window.
#include "ui/QtPlatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QWidget>
#include <filesystem>

#include "board/PlayerTexts.h"
#include "sound/GameSounds.h"
#include "ui/MessageBoxes.h"
#include "ui/PaintSurface.h"
#include "ui/PlayPanel.h"
#include "ui/TextLabel.h"
#include "ui/TitlePanel.h"

namespace ztx::ui {

namespace {

QString FromStd(const std::string& text) { return QString::fromStdString(text); }
QString FromText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QtPlatform::QtPlatform(PlatformParts parts) : parts_(std::move(parts)) {}

void QtPlatform::FillRect(Surface surface, int left, int top, int right, int bottom) {
    PaintSurface& area = surface == Surface::Board ? parts_.play.Board() : parts_.play.Palette();
    area.FillRect(left, top, right, bottom);
}

void QtPlatform::DrawTile(Surface surface, int x, int y, int tile) {
    PaintSurface& area = surface == Surface::Board ? parts_.play.Board() : parts_.play.Palette();
    area.DrawTile(x, y, tile);
}

void QtPlatform::SetLabel(LabelId label, const std::string& text) {
    parts_.play.Label(label).setText(FromStd(text));
}

void QtPlatform::SwitchTimer(TimerId timer, bool enabled, int intervalMs) {
    parts_.timers.Switch(timer, enabled, intervalMs);
}

void QtPlatform::ShowPanel(PanelId panel) {
    const bool playWasHidden = parts_.play.isHidden();
    parts_.title.setVisible(panel == PanelId::Title);
    parts_.play.setVisible(panel == PanelId::Play);
    if (panel == PanelId::Play && playWasHidden && parts_.onPlayShown) parts_.onPlayShown();
}

void QtPlatform::SetTitleHeight(int rows) { parts_.title.SetTitleHeight(rows); }

void QtPlatform::ShowGlint(int glint) { parts_.title.ShowGlint(glint); }

// A box or dialog holds up the handler that opens it: what the handler drew
// so far is put on the screen first.
void QtPlatform::ShowOutcome(PlayOutcome outcome) {
    parts_.play.Present();
    const OutcomeBox box = OutcomeText(outcome);
    ShowMessageBox(&parts_.window, box.caption.empty() ? ApplicationTitle() : FromText(box.caption),
                   FromText(box.text));
}

void QtPlatform::ShowError(const std::string& text) {
    parts_.play.Present();
    ShowErrorBox(&parts_.window, FromStd(text));
}

void QtPlatform::PlaySound(Cue cue) { parts_.sound.Play(cue); }

int QtPlatform::Random(int n) { return chance_.Uniform(n); }

void QtPlatform::SeedRandomFromTime() { chance_.SeedFromTime(); }

std::string QtPlatform::CurrentDirectory() { return std::filesystem::current_path().string(); }

ScreenFolders QtPlatform::LocateScreens() {
    // Installed, the game finds the shipped screens beside its program and
    // keeps the player's own in their data folder, out of an update's way.
    const QDir shipped(QCoreApplication::applicationDirPath() + QStringLiteral("/" ZTX_SHIPPED_LEVELS));
    if (!shipped.exists()) return Platform::LocateScreens();
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return {QDir::cleanPath(shipped.absolutePath()).toStdString(),
            (data + QStringLiteral("/zentrix/Levels")).toStdString()};
}

}  // namespace ztx::ui
