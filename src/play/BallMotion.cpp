// The ball's tick: 4 pixels a step, a cell every fourth step.
#include "board/CellCodes.h"
#include "board/Game.h"
#include "play/Directions.h"

namespace ztx {
namespace {

constexpr int kStepPixels = 4;

}  // namespace

void Game::MoveBallTimerTimer() {
    const Step step = StepOf(Direction);

    // Wipe the ball and restore the one or two cells under it.
    platform_->FillRect(Surface::Board, BallX, BallY, BallX + CellSize, BallY + CellSize);
    const int aheadCol = BallCol + step.dc;
    const int aheadRow = BallRow + step.dr;
    if (!grdMap.IsEmpty(BallCol, BallRow)) DrawCell(BallCol, BallRow, grdMap.Code(BallCol, BallRow));
    if (!grdMap.IsEmpty(aheadCol, aheadRow)) DrawCell(aheadCol, aheadRow, grdMap.Code(aheadCol, aheadRow));
    platform_->DrawTile(Surface::Board, BallX, BallY, ccBall);

    BallX += step.dc * kStepPixels;
    BallY += step.dr * kStepPixels;
    const bool completed = (IsHorizontal(Direction) && BallX == TargetX) ||
                           (IsVertical(Direction) && BallY == TargetY);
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
    if (IsHorizontal(Direction)) TargetX = (BallCol + now.dc) * CellSize;
    if (IsVertical(Direction)) TargetY = (BallRow + now.dr) * CellSize;
    BallX = BallCol * CellSize;
    BallY = BallRow * CellSize;
}

void Game::ArmBall() {
    BallX = BallCol * CellSize;
    BallY = BallRow * CellSize;
    TargetX = (BallCol + 1) * CellSize;
    TargetY = (BallRow + 1) * CellSize;
    EnablePlayTimers();
}

int Game::CellAhead() const {
    const Step step = StepOf(Direction);
    const int col = BallCol + step.dc;
    const int row = BallRow + step.dr;
    if (!InField(col, row)) return kFirstWallPiece;
    return grdMap.Code(col, row);
}

}  // namespace ztx
