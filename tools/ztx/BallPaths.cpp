// Breadth-first walks over the field under the generous model of the ball.
#include "BallPaths.h"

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

FieldMap<int> DistanceToPills(const Grid& grid) {
    FieldMap<int> dist(kUnreachable);
    const std::vector<Cell> teleports = Teleports(grid);
    std::deque<Cell> queue;
    for (int c = 0; c < kFieldColumns; ++c)
        for (int r = 0; r < kFieldRows; ++r)
            if (grid.Holds(c, r, ccEnergyPill)) {
                dist(c, r) = 0;
                queue.emplace_back(c, r);
            }
    bool teleportsDone = false;
    auto relax = [&](int c, int r, int d) {
        if (dist(c, r) <= d) return;
        dist(c, r) = d;
        queue.emplace_back(c, r);
    };
    while (!queue.empty()) {
        const auto [c, r] = queue.front();
        queue.pop_front();
        const int next = dist(c, r) + 1;
        for (char d : kHeadings) {
            const Step s = StepOf(d);
            const int fromCol = c - s.dc;
            const int fromRow = r - s.dr;
            if (InField(fromCol, fromRow) && MayMove(grid, fromCol, fromRow, d)) relax(fromCol, fromRow, next);
        }
        // Any teleport may send the ball on from the nearest one.
        if (!teleportsDone && grid.Holds(c, r, ccTeleport)) {
            teleportsDone = true;
            for (const auto& [tc, tr] : teleports) relax(tc, tr, next);
        }
    }
    return dist;
}

}  // namespace ztx
