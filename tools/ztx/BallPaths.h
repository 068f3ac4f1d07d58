// SPDX-License-Identifier: GPL-3.0-or-later
// Where the ball could go on a screen if the player may turn it on any cell:
// the reach from the start and the distance to the nearest pill. A generous
// model (forced turns are ignored), for warnings and for guiding a search.
#pragma once

#include <array>

#include "board/CellCodes.h"
#include "board/Grid.h"

namespace ztx {

// A value for every cell of the field.
template <class T>
class FieldMap {
public:
    explicit FieldMap(T fill) { cells_.fill(fill); }
    T& operator()(int col, int row) { return cells_[row * kFieldColumns + col]; }
    T operator()(int col, int row) const { return cells_[row * kFieldColumns + col]; }

private:
    std::array<T, kFieldColumns * kFieldRows> cells_;
};

inline constexpr int kUnreachable = 1 << 20;

// Cells the ball can enter from (0, 0), heading right at the start.
FieldMap<bool> ReachableCells(const Grid& grid);

// For the ball in a cell and heading a way, the fewest cells it must still
// travel to enter a pill, if the player may turn it on any cell that takes a
// deflector and chance goes its way. Turns elsewhere are the screen's own.
class WayToPills {
public:
    explicit WayToPills(const Grid& grid);
    // kUnreachable where no pill can be entered, or off the field.
    int From(int col, int row, char direction) const;

private:
    static constexpr int kStates = kFieldColumns * kFieldRows * 4;
    std::array<int, kStates> cells_;
};

}  // namespace ztx
