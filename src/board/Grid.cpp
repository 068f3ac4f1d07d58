// SPDX-License-Identifier: GPL-3.0-or-later
// The cell grid's text form.
#include "board/Grid.h"

namespace ztx {

std::string Grid::Text(int col, int row) const {
    int v = At(col, row);
    return v == kEmptyMark ? std::string() : std::to_string(v);
}

void Grid::Write(int col, int row, int code) {
    if (Inside(col, row)) cells_[Index(col, row)] = code;
}

void Grid::Clear(int col, int row) {
    if (Inside(col, row)) cells_[Index(col, row)] = kEmptyMark;
}

}  // namespace ztx
