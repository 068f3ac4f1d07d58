// SPDX-License-Identifier: GPL-3.0-or-later
// The hidden cell grid: 32 x 20 cells, each empty or holding a cell code.
#pragma once

#include <array>
#include <climits>
#include <string>

namespace ztx {

class Grid {
public:
    static constexpr int kColumns = 32;
    static constexpr int kRows = 20;

    // True for a cell never written or cleared, and for every read outside:
    // such a cell shows no tile, unlike one holding ccEmpty.
    bool IsEmpty(int col, int row) const { return At(col, row) == kEmptyMark; }
    // The cell's code; the empty cell counts as 0.
    int Code(int col, int row) const {
        int v = At(col, row);
        return v == kEmptyMark ? 0 : v;
    }
    // Whether the cell's text equals the decimal text of `code` ("21", "0").
    bool Holds(int col, int row, int code) const { return At(col, row) == code; }
    // The cell's text: "" for empty, else the canonical decimal text.
    std::string Text(int col, int row) const;

    void Write(int col, int row, int code);
    void Clear(int col, int row);
    void ClearAll() { cells_.fill(kEmptyMark); }

    static bool Inside(int col, int row) { return col >= 0 && col < kColumns && row >= 0 && row < kRows; }

private:
    static constexpr int kEmptyMark = INT_MIN;

    int At(int col, int row) const { return Inside(col, row) ? cells_[Index(col, row)] : kEmptyMark; }
    static int Index(int col, int row) { return row * kColumns + col; }

    static constexpr int kCellCount = kColumns * kRows;
    std::array<int, kCellCount> cells_ = MakeEmpty();
    static constexpr std::array<int, kCellCount> MakeEmpty() {
        std::array<int, kCellCount> a{};
        a.fill(kEmptyMark);
        return a;
    }
};

}  // namespace ztx
