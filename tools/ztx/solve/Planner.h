// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's look-ahead: which deflectors to put where, and when, so that
// the ball takes the next pill soonest.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "BallPaths.h"
#include "Playthrough.h"

namespace ztx::solve {

// Cells the ball must travel between two placements, and the nearest cell
// ahead on its line that may take one.
inline constexpr int kCellsBetweenPlacements = 3;
inline constexpr int kNearestCellAhead = 3;

// A player's speed, in milliseconds of virtual time: the least time between
// two placements, and between the press on a cell and the moment the ball
// starts into that cell.
struct Pace {
    int gapMs = 0;
    int leadMs = 0;
    bool Held() const { return gapMs > 0 || leadMs > 0; }
};

// When the next press may come at the earliest.
struct PressWindow {
    int coolDown = 0;            // cells the ball must still travel
    std::int64_t notBefore = 0;  // virtual time
};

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
    bool takeChances = true;  // whether a teleport or random turn may end a plan
};

// The map of the ways to the pills, made again only when the grid changed.
class WayCache {
public:
    const WayToPills& For(const Grid& grid);

private:
    std::optional<Grid> grid_;
    std::optional<WayToPills> way_;
};

// Plans from `now`, a playthrough at a completed cell, with presses no
// sooner than `window` allows and no faster than `pace`.
Plan PlanAhead(const Playthrough& now, const PressWindow& window, const Pace& pace, WayCache& ways,
               const PlanLimits& limits = {});

}  // namespace ztx::solve
