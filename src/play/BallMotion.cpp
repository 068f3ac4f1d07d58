// SPDX-License-Identifier: GPL-3.0-or-later
// The ball's tick: 4 pixels a step, a cell every fourth step.
#include "board/CellCodes.h"
#include "board/Game.h"
#include "play/Directions.h"

namespace ztx {
namespace {

constexpr int kStepPixels = 4;

}  // namespace

void Game::OnBallTick() {
    const Step step = StepOf(Direction);

    // Wipe the ball and restore the one or two cells under it.
    platform_->FillRect(Surface::Board, BallX, BallY, BallX + kCellSize, BallY + kCellSize);
    const int aheadCol = BallCol + step.dc;
    const int aheadRow = BallRow + step.dr;
    if (!Cells.IsEmpty(BallCol, BallRow)) DrawCell(BallCol, BallRow, Cells.Code(BallCol, BallRow));
    if (!Cells.IsEmpty(aheadCol, aheadRow)) DrawCell(aheadCol, aheadRow, Cells.Code(aheadCol, aheadRow));
    platform_->DrawTile(Surface::Board, BallX, BallY, ccBall);

    BallX += step.dc * kStepPixels;
    BallY += step.dr * kStepPixels;
    const bool completed =
        (IsHorizontal(Direction) && BallX == TargetX) || (IsVertical(Direction) && BallY == TargetY);
    if (!completed) return;

    const char previous = Direction;
    BallCol += step.dc;
    BallRow += step.dr;
    EnterCell(BallCol, BallRow, true);

    // Whatever EnterCell did (a teleport, a restart, a new screen), the rest
    // works from where the ball now is.
    if (Direction == previous) {
        const Step on = StepOf(Direction);
        EnterCell(BallCol + on.dc, BallRow + on.dr, false);
    }
    const Step now = StepOf(Direction);
    if (IsHorizontal(Direction)) TargetX = (BallCol + now.dc) * kCellSize;
    if (IsVertical(Direction)) TargetY = (BallRow + now.dr) * kCellSize;
    BallX = BallCol * kCellSize;
    BallY = BallRow * kCellSize;
}

void Game::ArmBall() {
    BallX = BallCol * kCellSize;
    BallY = BallRow * kCellSize;
    TargetX = (BallCol + 1) * kCellSize;
    TargetY = (BallRow + 1) * kCellSize;
    EnablePlayTimers();
}

int Game::CellAhead() const {
    const Step step = StepOf(Direction);
    const int col = BallCol + step.dc;
    const int row = BallRow + step.dr;
    if (!InField(col, row)) return kFirstWallPiece;
    return Cells.Code(col, row);
}

}  // namespace ztx
