// SPDX-License-Identifier: GPL-3.0-or-later
// The ball's four headings and the rules that turn and stop it.
#pragma once

#include "board/CellCodes.h"
#include "board/Grid.h"

namespace ztx {

struct Step {
    int dc;
    int dr;
};

// Column and row step of a heading; no step for an unset heading.
constexpr Step StepOf(char direction) {
    switch (direction) {
        case 'R': return {1, 0};
        case 'L': return {-1, 0};
        case 'D': return {0, 1};
        case 'U': return {0, -1};
        default: return {0, 0};
    }
}

constexpr bool IsHorizontal(char direction) { return direction == 'R' || direction == 'L'; }
constexpr bool IsVertical(char direction) { return direction == 'U' || direction == 'D'; }

constexpr char Reverse(char direction) {
    switch (direction) {
        case 'R': return 'L';
        case 'L': return 'R';
        case 'U': return 'D';
        case 'D': return 'U';
        default: return direction;
    }
}

// A backslash deflector: right goes down, up goes left.
constexpr char TurnBackslash(char direction) {
    switch (direction) {
        case 'R': return 'D';
        case 'L': return 'U';
        case 'U': return 'L';
        case 'D': return 'R';
        default: return direction;
    }
}

// A slash deflector: right goes up, down goes left.
constexpr char TurnSlash(char direction) { return Reverse(TurnBackslash(direction)); }

// A quarter turn clockwise as the board is seen.
constexpr char TurnClockwise(char direction) {
    switch (direction) {
        case 'R': return 'D';
        case 'D': return 'L';
        case 'L': return 'U';
        case 'U': return 'R';
        default: return direction;
    }
}

// The heading a gate lets through, or 0 for a code that is no gate.
constexpr char GateDirection(int code) {
    switch (code) {
        case ccGateDown: return 'D';
        case ccGateUp: return 'U';
        case ccGateLeft: return 'L';
        case ccGateRight: return 'R';
        default: return 0;
    }
}

// The look-ahead rule: whether a ball heading `direction` may not enter the
// cell. The edge of the field, wall pieces (any code below 17 but 0) and
// gates facing another way stop it; everything else is passed.
inline bool BlocksBall(const Grid& grid, int col, int row, char direction) {
    if (!InField(col, row)) return true;
    const int code = grid.Code(col, row);
    if (code == ccEmpty) return false;
    if (code < ccMirrorBack) return true;
    const char gate = GateDirection(code);
    return gate != 0 && gate != direction;
}

}  // namespace ztx
