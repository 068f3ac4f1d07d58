// The solver's look-ahead: which deflectors to put where, and when, so that
// the ball takes the next pill soonest.
#pragma once

#include <optional>
#include <vector>

#include "BallPaths.h"
#include "Playthrough.h"

namespace ztx::solve {

// Cells the ball must travel between two placements, and the nearest cell
// ahead on its line that may take one.
inline constexpr int kCellsBetweenPlacements = 3;
inline constexpr int kNearestCellAhead = 3;

struct PlannedPlacement {
    int atCell;  // cells completed since the plan was made
    int col;
    int row;
    int item;  // 17, 18 or the eraser 19
};

struct Plan {
    std::vector<PlannedPlacement> placements;
    // The cell count at which the plan has done its work: a pill taken, or a
    // random event met; 0 when nothing was found and the ball just runs on.
    int untilCell = 0;
};

struct PlanLimits {
    int horizon = 48;         // cells followed after each placement
    int maxExpansions = 300;  // placement sequences tried
};

// The map of the ways to the pills, made again only when the grid changed.
class WayCache {
public:
    const WayToPills& For(const Grid& grid);

private:
    std::optional<Grid> grid_;
    std::optional<WayToPills> way_;
};

// Plans from `now`, a playthrough at a completed cell. `coolDown` is the
// number of cells the ball must still travel before the next placement.
Plan PlanAhead(const Playthrough& now, int coolDown, WayCache& ways, const PlanLimits& limits = {});

}  // namespace ztx::solve
