// The game clock, the spreading growth, and the one source of chance.
#include <string>

#include "board/CellCodes.h"
#include "board/Game.h"

namespace ztx {
namespace {

const std::string kOutOfTime = "Out of time.";

// One growth draw in 250 picks each neighbour: left, right, up, down.
constexpr int kGrowthOdds = 250;

void GrowInto(Game& game, int col, int row) {
    if (col < 0 || row < 0) return;
    if (!game.Cells.IsEmpty(col, row) && !game.Cells.Holds(col, row, ccEmpty)) return;
    game.Cells.Write(col, row, ccGrowth);
    game.DrawCell(col, row, ccGrowth);
}

}  // namespace

void Game::OnClockTick() {
    TimeLeft -= 1.0f;
    ShowTimer();
    GrowSpreaders();
    if (TimeLeft != 0.0f) return;

    DisablePlayTimers();
    --Lives;
    ShowLives();
    DrawBoard();
    if (Lives <= 0) {
        GameOver();
        return;
    }
    platform_->ShowMessage(kOutOfTime);
    TimeLeft = StartTime();
    BallCol = 0;
    BallRow = 0;
    Direction = 'R';
    ArmBall();
}

void Game::GrowSpreaders() {
    for (int c = 0; c <= kFieldColumns; ++c) {
        for (int r = 0; r <= kFieldRows; ++r) {
            if (!Cells.Holds(c, r, ccGrowth)) continue;
            switch (RandomChoice(kGrowthOdds)) {
                case 1: GrowInto(*this, c - 1, r); break;
                case 2: GrowInto(*this, c + 1, r); break;
                case 3: GrowInto(*this, c, r - 1); break;
                case 4: GrowInto(*this, c, r + 1); break;
                default: break;
            }
        }
    }
}

int Game::RandomChoice(int n) { return n <= 0 ? 0 : platform_->Random(n); }

}  // namespace ztx
