// SPDX-License-Identifier: GPL-3.0-or-later
// Measures of screens and of a screen set: symmetry, how alike two screens
// are, and the families of alike screens. All compare cells by kind, so
// wall pieces count by occupancy and gates whatever their way.
#pragma once

#include <string>
#include <vector>

#include "CellKinds.h"
#include "board/Grid.h"

namespace ztx {

struct Symmetry {
    double leftRight;  // share of field cells whose kind equals their mirror image's
    double topBottom;
    double Best() const { return leftRight > topBottom ? leftRight : topBottom; }
};

Symmetry SymmetryOf(const Grid& grid);

// The field cells of each kind.
KindCounts KindsOf(const Grid& grid);

// Whether anything stands in rows 0 and 17 or columns 0 and 29.
bool UsesOuterRing(const Grid& grid);

struct Likeness {
    // Jaccard index of the architecture: the cells holding a wall, a gate or
    // a crumbling cell, each with its kind; 0 when neither has any.
    double architecture;
    // Of the cells non-empty in either screen, the share holding the same
    // kind in both.
    double sameCells;
};

Likeness LikenessOf(const Grid& a, const Grid& b);

// Two screens are one family when either likeness reaches this.
inline constexpr double kFamilyLikeness = 0.6;
bool SameFamily(const Likeness& likeness);

// The connected groups of screens, each as indices in ascending order.
std::vector<std::vector<int>> Families(const std::vector<Grid>& screens);

}  // namespace ztx
