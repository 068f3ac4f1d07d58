// SPDX-License-Identifier: GPL-3.0-or-later
// Cell-by-cell comparisons over the field.
#include "ScreenMeasures.h"

#include <numeric>

#include "board/CellCodes.h"

namespace ztx {
namespace {

// Compares screens cell by cell through the kind of each cell, not its raw code. Single-screen
// measures count over the field; LikenessOf counts two screens against each other, SameFamily
// applies the threshold, and Families joins alike pairs into groups.
CellKind KindAt(const Grid& grid, int col, int row) { return KindOf(grid.Code(col, row)); }

bool Architecture(CellKind kind) {
    return kind == CellKind::Wall || kind == CellKind::Gate || kind == CellKind::Crumble;
}

// A double, so that dividing the integer counts by it keeps the fraction.
constexpr double kFieldCells = kFieldColumns * kFieldRows;

// Follows parents up to the entry that is its own parent, pointing entries passed at their
// grandparent to shorten later walks. With 3→2→1→0, Root of 3 returns 0 and leaves 3→1→0.
int Root(std::vector<int>& parent, int i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
}

}  // namespace

// A mirrored pair is visited from both sides, so one mismatch costs two cells: with 30 by 18
// cells, 538/540.
Symmetry SymmetryOf(const Grid& grid) {
    int leftRight = 0;
    int topBottom = 0;
    for (int r = 0; r < kFieldRows; ++r)
        for (int c = 0; c < kFieldColumns; ++c) {
            const CellKind kind = KindAt(grid, c, r);
            if (kind == KindAt(grid, kFieldColumns - 1 - c, r)) ++leftRight;
            if (kind == KindAt(grid, c, kFieldRows - 1 - r)) ++topBottom;
        }
    return {leftRight / kFieldCells, topBottom / kFieldCells};
}

KindCounts KindsOf(const Grid& grid) {
    KindCounts counts{};
    for (int r = 0; r < kFieldRows; ++r)
        for (int c = 0; c < kFieldColumns; ++c) ++At(counts, KindAt(grid, c, r));
    return counts;
}

bool UsesOuterRing(const Grid& grid) {
    for (int r = 0; r < kFieldRows; ++r)
        for (int c = 0; c < kFieldColumns; ++c) {
            const bool ring = r == 0 || r == kFieldRows - 1 || c == 0 || c == kFieldColumns - 1;
            if (ring && grid.Code(c, r) != ccEmpty) return true;
        }
    return false;
}

Likeness LikenessOf(const Grid& a, const Grid& b) {
    int bothArchitecture = 0;
    int eitherArchitecture = 0;
    int same = 0;
    int eitherFilled = 0;
    for (int r = 0; r < kFieldRows; ++r)
        for (int c = 0; c < kFieldColumns; ++c) {
            const CellKind ka = KindAt(a, c, r);
            const CellKind kb = KindAt(b, c, r);
            // A wall facing a gate counts in the union but not in the match, so the same shape
            // built of other kinds scores lower.
            if (Architecture(ka) || Architecture(kb)) {
                ++eitherArchitecture;
                if (ka == kb) ++bothArchitecture;
            }
            if (ka != CellKind::Empty || kb != CellKind::Empty) {
                ++eitherFilled;
                if (ka == kb) ++same;
            }
        }
    // Two screens with nothing to compare share nothing either.
    return {eitherArchitecture ? static_cast<double>(bothArchitecture) / eitherArchitecture : 0.0,
            eitherFilled ? static_cast<double>(same) / eitherFilled : 0.0};
}

bool SameFamily(const Likeness& likeness) {
    return likeness.architecture >= kFamilyLikeness || likeness.sameCells >= kFamilyLikeness;
}

// Likeness carries over: if 0 is like 2 and 1 is like 2, all three form one family even when 0 and
// 1 differ. A screen like no other forms a family of its own.
std::vector<std::vector<int>> Families(const std::vector<Grid>& screens) {
    const int n = static_cast<int>(screens.size());
    std::vector<int> parent(n);
    std::iota(parent.begin(), parent.end(), 0);
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (SameFamily(LikenessOf(screens[i], screens[j]))) parent[Root(parent, j)] = Root(parent, i);
    std::vector<std::vector<int>> families;
    // Maps a root to its place in the result. In the case above the root ends up as 1, not the
    // lowest index, so families are numbered as their first member is met.
    std::vector<int> familyOfRoot(n, -1);
    for (int i = 0; i < n; ++i) {
        const int root = Root(parent, i);
        if (familyOfRoot[root] < 0) {
            familyOfRoot[root] = static_cast<int>(families.size());
            families.emplace_back();
        }
        families[familyOfRoot[root]].push_back(i);
    }
    return families;
}

}  // namespace ztx
