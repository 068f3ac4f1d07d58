// SPDX-License-Identifier: GPL-3.0-or-later
// What a cell holds, by kind rather than by code: every wall piece is a
// wall, every gate a gate. The measures of a screen set compare kinds.
#pragma once

#include <array>

namespace ztx {

enum class CellKind {
    Empty,
    Wall,
    Deflector,
    FixedDeflector,
    Gate,
    Pill,
    Teleport,
    RandomTurn,
    Rotator,
    Growth,
    Trap,
    Crumble,
    Faster,
    Slower,
    RedBlock,
    RedArrow,
    Other,
};
inline constexpr int kCellKindCount = static_cast<int>(CellKind::Other) + 1;

CellKind KindOf(int code);
const char* KindName(CellKind kind);

// The kinds whose meetings are counted in play: all but nothing, walls and
// pills, which every screen has, and deflectors, which the player lays.
bool Special(CellKind kind);

// A count for every kind.
using KindCounts = std::array<int, kCellKindCount>;

inline int& At(KindCounts& counts, CellKind kind) { return counts[static_cast<int>(kind)]; }
inline int At(const KindCounts& counts, CellKind kind) { return counts[static_cast<int>(kind)]; }

}  // namespace ztx
