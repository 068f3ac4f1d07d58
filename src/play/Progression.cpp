// SPDX-License-Identifier: GPL-3.0-or-later
// Games, screens and test runs: starting, finishing, losing.
#include "board/CellCodes.h"
#include "board/Game.h"
#include "editing/PaletteArea.h"

namespace ztx {
namespace {

// The letter after a finished screen: a test run goes on with A, Z wraps.
char NextScreenLetter(char letter) {
    if (letter == '1' || letter == 'Z') return 'A';
    if (letter >= 'A' && letter < 'Z') return static_cast<char>(letter + 1);
    return letter;
}

// Cells of the field and of the nearer margin column and row holding `code`.
int CountCells(const Grid& grid, int code) {
    int count = 0;
    for (int c = 0; c <= kFieldColumns; ++c)
        for (int r = 0; r <= kFieldRows; ++r)
            if (grid.Holds(c, r, code)) ++count;
    return count;
}

}  // namespace

void Game::StartNewGame() {
    SetTimerEnabled(TimerId::Glint, false);
    SetTimerEnabled(TimerId::TitleReveal, false);
    platform_->ShowPanel(PanelId::Play);
    Lives = 3;
    DesignMode = false;
    Score = 0;
    ShowScore();
    WipePalette(*platform_);
    DrawPlayPalette();
    ScreenLetter = StartLetter;
    ShowLives();
    LoadScreen(ScreenPath(ScreenLetter));
    BeginScreen();
}

void Game::StartTestRun() {
    Lives = 3;
    ScreenLetter = '1';
    ShowLives();
    BeginScreen();
}

void Game::StopTestRun() {
    DisablePlayTimers();
    DrawBoard();
}

void Game::BeginScreen() {
    PillsTotal = CountCells(Cells, ccEnergyPill);
    PillsTaken = 0;
    SelectedItem = -1;
    SetTimerInterval(TimerId::Ball, StartInterval());
    ShowEnergy();
    CountTeleports();
    RestartBall();
}

void Game::RestartBall() {
    TimeLeft = StartTime();
    BallCol = 0;
    BallRow = 0;
    Direction = 'R';
    ArmBall();
}

void Game::CountTeleports() { TeleportCount = CountCells(Cells, ccTeleport); }

void Game::ScreenComplete() {
    ScreenLetter = NextScreenLetter(ScreenLetter);
    ShowLives();
    DisablePlayTimers();
    platform_->ShowOutcome(PlayOutcome::ScreenComplete);
    LoadScreen(ScreenPath(ScreenLetter));
    BeginScreen();
}

void Game::LoseBall(PlayOutcome how) {
    DisablePlayTimers();
    --Lives;
    ShowLives();
    // A trap takes the ball on its cell, so drawing the trap again hides the
    // ball; the clock can stop it between two cells, so the whole board is
    // drawn again.
    if (how == PlayOutcome::BallLost) DrawCell(BallCol, BallRow, ccTrap);
    else DrawBoard();
    if (Lives <= 0) {
        GameOver();
        return;
    }
    platform_->ShowOutcome(how);
    // After a trap the rest of the ball's tick still runs from the corner:
    // its look-ahead may turn the restarted ball at once.
    RestartBall();
}

void Game::GameOver() {
    platform_->ShowOutcome(PlayOutcome::GameOver);
    DisablePlayTimers();
    SetTimerEnabled(TimerId::Glint, true);
    platform_->ShowPanel(PanelId::Title);
    TitleHeight = kTitleRows;
    platform_->SetTitleHeight(TitleHeight);
}

}  // namespace ztx
