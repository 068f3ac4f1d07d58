// SPDX-License-Identifier: GPL-3.0-or-later
// The checks behind `ztx check`.
#include "ScreenWarnings.h"

#include "BallPaths.h"
#include "board/CellCodes.h"
#include "board/NullPlatform.h"

namespace ztx {
namespace {

// Collects warnings about a loaded screen as plain sentences. Four independent checks append to
// one list: codes cell by cell, totals of pills and teleports, the fit of wall pieces, and whether
// the ball reaches the pills. The loaded game is only read; the wall check does its joining on a
// copy.
std::string At(int col, int row) { return "(" + std::to_string(col) + ", " + std::to_string(row) + ")"; }

bool InMargin(int col, int row) { return !InField(col, row); }

// Codes that stand on a screen and do nothing to the ball: tiles only, and
// the codes that have no tile at all.
bool HasBehaviour(int code) {
    // The named codes are excluded one by one because they lie below the upper limit; codes above
    // the limit do nothing either.
    return code != ccEraser && code != ccRedBlock && code != ccRedArrow && code <= ccFixedMirrorFwd;
}

void CheckCodes(const Grid& grid, std::vector<std::string>& out) {
    for (int r = 0; r < Grid::kRows; ++r)
        for (int c = 0; c < Grid::kColumns; ++c) {
            if (grid.IsEmpty(c, r) || grid.Holds(c, r, ccEmpty)) continue;
            const int code = grid.Code(c, r);
            const std::string where = "code " + std::to_string(code) + " at " + At(c, r);
            // Pills and teleports in the margin get their own wording in place of the general
            // margin warning, so the order of these tests matters.
            if (code == ccEnergyPill && InMargin(c, r))
                out.push_back("pill at " + At(c, r) +
                              " lies outside the field: it is counted but can never be taken");
            else if (code == ccTeleport && InMargin(c, r))
                out.push_back("teleport at " + At(c, r) + " lies outside the field");
            else if (InMargin(c, r)) out.push_back(where + " lies in the margin, which is never shown");
            // Tested apart from the position, so one cell can give two warnings, such as a margin
            // cell whose code has no tile.
            if (code < 0 || code >= kTileCount) out.push_back(where + " has no tile");
            else if (!HasBehaviour(code)) out.push_back(where + " has no behaviour");
        }
}

// Pills count over the whole grid, teleports only within the field. A lone pill in the margin
// therefore doesn't raise the "no energy pills" warning; CheckCodes reports it.
void CheckCounts(const Grid& grid, std::vector<std::string>& out) {
    int pills = 0;
    int teleports = 0;
    std::string lastTeleport;
    for (int c = 0; c < Grid::kColumns; ++c)
        for (int r = 0; r < Grid::kRows; ++r) {
            if (grid.Holds(c, r, ccEnergyPill)) ++pills;
            if (grid.Holds(c, r, ccTeleport) && InField(c, r)) {
                ++teleports;
                // Used only when the total is one, where the last teleport found is the only one.
                lastTeleport = At(c, r);
            }
        }
    if (pills == 0) out.push_back("no energy pills: the screen can never be finished");
    if (teleports == 1)
        out.push_back("a single teleport at " + lastTeleport + ": it can never send the ball anywhere");
}

// A piece fits when joining it again, as placement would, keeps it.
void CheckWalls(const Game& game, std::vector<std::string>& out) {
    // The copy gets a platform of its own, so joining walls on it has no effect on the caller's
    // game or platform.
    NullPlatform quiet;
    Game joined(game, quiet);
    // The bounds are inclusive, so the row and column just past the field are checked as well.
    for (int r = 0; r <= kFieldRows; ++r)
        for (int c = 0; c <= kFieldColumns; ++c) {
            // Read from the loaded game, not the copy, so the warning names the piece the author
            // placed.
            const int code = game.Cells.Code(c, r);
            if (!IsWallPiece(code)) continue;
            joined.JoinWall(c, r);
            const int fitting = joined.Cells.Code(c, r);
            if (fitting != code)
                out.push_back("wall piece " + std::to_string(code) + " at " + At(c, r) +
                              " does not fit its neighbours (they want " + std::to_string(fitting) + ")");
        }
}

void CheckReach(const Grid& grid, std::vector<std::string>& out) {
    const FieldMap<bool> reached = ReachableCells(grid);
    for (int r = 0; r < kFieldRows; ++r)
        for (int c = 0; c < kFieldColumns; ++c)
            if (grid.Holds(c, r, ccEnergyPill) && !reached(c, r))
                out.push_back("pill at " + At(c, r) + " cannot be reached by the ball");
}

}  // namespace

// The warnings come in the order of the checks; an empty list means that none of them found
// anything.
std::vector<std::string> ScreenWarnings(const Game& game) {
    std::vector<std::string> out;
    CheckCodes(game.Cells, out);
    CheckCounts(game.Cells, out);
    CheckWalls(game, out);
    CheckReach(game.Cells, out);
    return out;
}

}  // namespace ztx
