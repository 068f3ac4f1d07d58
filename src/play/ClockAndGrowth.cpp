// SPDX-License-Identifier: GPL-3.0-or-later
// The game clock, the spreading growth, and the one source of chance.
#include "board/CellCodes.h"
#include "board/Game.h"

namespace ztx {
namespace {

// An empty cell, or one the eraser left "0", is overgrown.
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
    // The clock counts whole seconds down from a whole start, so the float
    // meets 0 exactly.
    if (TimeLeft != 0.0f) return;
    LoseBall(PlayOutcome::OutOfTime);
}

void Game::GrowSpreaders() {
    // The scan takes in the nearer margin column and row, as every scan of
    // the game does: growth a screen file put there spreads too.
    for (int c = 0; c <= kFieldColumns; ++c) {
        for (int r = 0; r <= kFieldRows; ++r) {
            if (!Cells.Holds(c, r, ccGrowth)) continue;
            // One draw picks each neighbour: left, right, up, down.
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
