// SPDX-License-Identifier: GPL-3.0-or-later
// The screen designer's menu: start, open, save and clear.
#include <string>
#include <string_view>
#include <utility>

#include "board/CellCodes.h"
#include "board/Game.h"
#include "board/PlayerTexts.h"
#include "board/ScreenFile.h"
#include "editing/PaletteArea.h"

namespace ztx {
namespace {

// The title animation stops and the play panel shows the designer's palette.
void EnterDesigner(Game& game) {
    game.SetTimerEnabled(TimerId::Glint, false);
    game.SetTimerEnabled(TimerId::TitleReveal, false);
    game.platform().ShowPanel(PanelId::Play);
    game.DesignMode = true;
    WipePalette(game.platform());
    game.DrawDesignerPalette();
}

// The dialogs open in the player's own folder, made when first wanted.
FileDialogRequest LevelsDialog(const Game& game, FileDialogKind kind) {
    MakeFolders(game.Screens.own);
    const std::string_view filter = kind == FileDialogKind::Open ? kScreenFilter : "";
    return {game.Screens.own, std::string(filter), std::string(kScreenExtension)};
}

}  // namespace

void Game::StartDesigner() {
    DisablePlayTimers();  // ends a game or test run in progress
    EnterDesigner(*this);
    ClearBoard();
}

void Game::OpenScreenInDesigner() {
    // A game in progress runs on over whatever the grid holds next.
    EnterDesigner(*this);
    AskPath(FileDialogKind::Open);
}

void Game::SaveDesignedScreen() { AskPath(FileDialogKind::Save); }

void Game::AskPath(FileDialogKind kind) {
    const FileDialogRequest request = LevelsDialog(*this, kind);
    asked_ = kind;
    platform().AskPath(kind, request);
}

void Game::AnswerFileDialog(const std::optional<std::string>& path) {
    const std::optional<FileDialogKind> asked = std::exchange(asked_, std::nullopt);
    if (!asked || !path) return;
    if (*asked == FileDialogKind::Open) {
        LoadScreen(*path);
    } else {
        SaveScreen(*path);
    }
}

void Game::ClearBoard() {
    // The field and the nearer margin column and row; the outer ones keep
    // what a screen file put there.
    for (int col = 0; col <= kFieldColumns; ++col)
        for (int row = 0; row <= kFieldRows; ++row) Cells.Clear(col, row);
    DrawBoard();
}

}  // namespace ztx
