// SPDX-License-Identifier: GPL-3.0-or-later
// Breadth-first walks over the field under the generous model of the ball.
#include "BallPaths.h"

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "play/Directions.h"

namespace ztx {
namespace {

constexpr char kHeadings[] = {'R', 'L', 'D', 'U'};

using Cell = std::pair<int, int>;

// Whether the ball can pass from (col, row) to the next cell heading `d`:
// walls, closed gates and the edge stop it, and a trap loses it. A gate is
// left only along its own line.
bool MayMove(const Grid& grid, int col, int row, char d) {
    const char gateHere = GateDirection(grid.Code(col, row));
    if (gateHere != 0 && d != gateHere && d != Reverse(gateHere)) return false;
    const Step s = StepOf(d);
    if (BlocksBall(grid, col + s.dc, row + s.dr, d)) return false;
    return grid.Code(col + s.dc, row + s.dr) != ccTrap;
}

int HeadingIndex(char d) { return d == 'R' ? 0 : d == 'L' ? 1 : d == 'D' ? 2 : 3; }

// The ways the ball may leave a cell it entered heading `d`: a cell that
// takes a deflector lets the player turn it either way, fixed deflectors
// and rotators turn it, a random turn may send it anywhere.
std::vector<char> HeadingsAfterEntering(int code, char d) {
    const char left = TurnBackslash(d);
    const char right = TurnSlash(d);
    switch (code) {
        case ccEmpty:
        case ccMirrorBack:
        case ccMirrorFwd: return {d, left, right};
        case ccFixedMirrorBack: return {left};
        case ccFixedMirrorFwd: return {right};
        case ccRotator: return {TurnClockwise(d)};
        case ccRandomTurn: return {'R', 'L', 'D', 'U'};
        default: return {d};
    }
}

std::vector<Cell> Teleports(const Grid& grid) {
    std::vector<Cell> found;
    for (int c = 0; c < kFieldColumns; ++c)
        for (int r = 0; r < kFieldRows; ++r)
            if (grid.Holds(c, r, ccTeleport)) found.emplace_back(c, r);
    if (found.size() < 2) found.clear();  // a lone teleport sends nowhere
    return found;
}

}  // namespace

FieldMap<bool> ReachableCells(const Grid& grid) {
    FieldMap<bool> seen(false);
    const std::vector<Cell> teleports = Teleports(grid);
    std::deque<Cell> queue{{0, 0}};
    seen(0, 0) = true;
    auto visit = [&](int c, int r) {
        if (seen(c, r)) return;
        seen(c, r) = true;
        queue.emplace_back(c, r);
    };
    while (!queue.empty()) {
        const auto [c, r] = queue.front();
        queue.pop_front();
        for (char d : kHeadings) {
            if (!MayMove(grid, c, r, d)) continue;
            const Step s = StepOf(d);
            visit(c + s.dc, r + s.dr);
        }
        if (grid.Holds(c, r, ccTeleport))
            for (const auto& [tc, tr] : teleports) visit(tc, tr);
    }
    return seen;
}

WayToPills::WayToPills(const Grid& grid) {
    cells_.fill(kUnreachable);
    const std::vector<Cell> teleports = Teleports(grid);
    auto state = [](int col, int row, char d) { return (row * kFieldColumns + col) * 4 + HeadingIndex(d); };

    // Every move the ball can make from each state, then a walk back from
    // the moves that enter a pill.
    std::vector<std::pair<int, int>> moves;  // (to, from)
    std::deque<int> queue;
    for (int r = 0; r < kFieldRows; ++r)
        for (int c = 0; c < kFieldColumns; ++c)
            for (char d : kHeadings) {
                const int from = state(c, r, d);
                const Step s = StepOf(d);
                const int nc = c + s.dc;
                const int nr = r + s.dr;
                if (!MayMove(grid, c, r, d)) {
                    moves.emplace_back(state(c, r, Reverse(d)), from);
                    continue;
                }
                if (grid.Holds(nc, nr, ccEnergyPill)) {
                    cells_[from] = 1;
                    queue.push_back(from);
                    continue;
                }
                for (char next : HeadingsAfterEntering(grid.Code(nc, nr), d))
                    moves.emplace_back(state(nc, nr, next), from);
                if (grid.Holds(nc, nr, ccTeleport))
                    for (const auto& [tc, tr] : teleports) moves.emplace_back(state(tc, tr, d), from);
            }
    std::sort(moves.begin(), moves.end());
    while (!queue.empty()) {
        const int to = queue.front();
        queue.pop_front();
        auto it = std::lower_bound(moves.begin(), moves.end(), std::make_pair(to, -1));
        for (; it != moves.end() && it->first == to; ++it) {
            if (cells_[it->second] <= cells_[to] + 1) continue;
            cells_[it->second] = cells_[to] + 1;
            queue.push_back(it->second);
        }
    }
}

int WayToPills::From(int col, int row, char direction) const {
    if (!InField(col, row) || StepOf(direction).dc + StepOf(direction).dr == 0) return kUnreachable;
    return cells_[(row * kFieldColumns + col) * 4 + HeadingIndex(direction)];
}

}  // namespace ztx
