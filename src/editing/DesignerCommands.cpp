// SPDX-License-Identifier: GPL-3.0-or-later
// The screen designer's menu: start, open, save and clear.
#include <string>
#include <string_view>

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
FileDialogRequest LevelsDialog(const Game& game, std::string_view filter) {
    MakeFolders(game.Screens.own);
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
    if (auto path = platform().AskOpenPath(LevelsDialog(*this, kScreenFilter))) LoadScreen(*path);
}

void Game::SaveDesignedScreen() {
    if (auto path = platform().AskSavePath(LevelsDialog(*this, ""))) SaveScreen(*path);
}

void Game::ClearBoard() {
    // The field and the nearer margin column and row; the outer ones keep
    // what a screen file put there.
    for (int col = 0; col <= kFieldColumns; ++col)
        for (int row = 0; row <= kFieldRows; ++row) Cells.Clear(col, row);
    DrawBoard();
}

}  // namespace ztx
