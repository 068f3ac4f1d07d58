// SPDX-License-Identifier: GPL-3.0-or-later
// What each cell does to the ball: on arrival, and when looked at ahead.
#include "board/Game.h"
#include "play/Directions.h"

namespace ztx {
namespace {

// The order in which a random turn's draw names the headings.
constexpr char kRandomHeadings[] = {'L', 'R', 'U', 'D'};

bool WayAheadBlocked(const Game& game, char direction) {
    const Step step = StepOf(direction);
    return BlocksBall(game.Cells, game.BallCol + step.dc, game.BallRow + step.dr, direction);
}

// A deflector turns the ball unless a wall piece or the edge lies in the new
// direction; then the ball is sent back the way it came.
bool Deflect(Game& game, char previous, char turned) {
    game.Direction = turned;
    const int ahead = game.CellAhead();
    const bool blocked = IsWallPiece(ahead);
    if (blocked) game.Direction = previous;
    game.platform().PlaySound(Cue::Deflect);
    return blocked;
}

// A rotator or random turn that changes the heading checks the way ahead as
// the look-ahead would: if the new way is shut, the ball takes the opposite
// one, and if that is shut too, it goes back the way it came.
void TurnCheckingAhead(Game& game, char previous, char turned) {
    if (turned == previous) return;  // the tick's own look-ahead follows
    char chosen = turned;
    if (WayAheadBlocked(game, chosen)) {
        chosen = Reverse(turned);
        if (WayAheadBlocked(game, chosen)) chosen = Reverse(previous);
    }
    game.Direction = chosen;
}

void CollectPill(Game& game, int col, int row) {
    game.Cells.Clear(col, row);
    game.DrawCell(col, row, ccEmpty);
    ++game.PillsTaken;
    game.Score += 25;
    game.ShowEnergy();
    game.ShowScore();
    game.platform().PlaySound(Cue::Pill);
    if (game.PillsTaken == game.PillsTotal) game.ScreenComplete();
}

// Every teleport of the scan draws, also after one has been taken; the first
// that draws a 1 is the destination. The scan takes in the nearer margin
// column and row, as the count of teleports does.
void Teleport(Game& game, int col, int row) {
    bool taken = false;
    for (int c = 0; c <= kFieldColumns; ++c) {
        for (int r = 0; r <= kFieldRows; ++r) {
            if (!game.Cells.Holds(c, r, ccTeleport)) continue;
            if (game.RandomChoice(game.TeleportCount) != 1 || taken) continue;
            taken = true;
            game.BallCol = c;
            game.BallRow = r;
            game.DrawCell(col, row, ccTeleport);
        }
    }
}

void ChangeSpeed(Game& game, int byMs) {
    const int interval = game.TimerInterval(TimerId::Ball) + byMs;
    if (interval >= 10 && interval <= 70) game.SetTimerInterval(TimerId::Ball, interval);
}

// The arrival rule of the code; returns whether the ball is turned back.
bool Arrive(Game& game, int col, int row, int code, char previous) {
    switch (code) {
        case ccMirrorBack:
        case ccFixedMirrorBack: return Deflect(game, previous, TurnBackslash(previous));
        case ccMirrorFwd:
        case ccFixedMirrorFwd: return Deflect(game, previous, TurnSlash(previous));
        case ccRandomTurn:
            TurnCheckingAhead(game, previous, kRandomHeadings[game.RandomChoice(4)]);
            return false;
        case ccRotator: TurnCheckingAhead(game, previous, TurnClockwise(previous)); return false;
        case ccGateDown:
        case ccGateUp:
        case ccGateLeft:
        case ccGateRight: return GateDirection(code) != game.Direction;
        case ccCrumble:
            game.Cells.Clear(col, row);
            game.DrawCell(col, row, ccEmpty);
            return false;
        case ccEnergyPill: CollectPill(game, col, row); return false;
        case ccTeleport: Teleport(game, col, row); return false;
        case ccTrap: game.LoseBall(PlayOutcome::BallLost); return false;
        case ccFaster: ChangeSpeed(game, -10); return false;
        case ccSlower: ChangeSpeed(game, +10); return false;
        default: return false;
    }
}

}  // namespace

void Game::EnterCell(int col, int row, bool arriving) {
    const char previous = Direction;
    bool blocked = false;
    if (arriving) {
        if (!InField(col, row)) {
            blocked = true;
        } else {
            const int code = Cells.Code(col, row);
            if (code != ccEmpty) blocked = Arrive(*this, col, row, code, previous);
        }
    } else {
        blocked = BlocksBall(Cells, col, row, Direction);
    }
    if (blocked) Direction = Reverse(Direction);
}

}  // namespace ztx
