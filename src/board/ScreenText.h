// SPDX-License-Identifier: GPL-3.0-or-later
// The text form of a screen: 20 lines of 32 two-character decimal fields.
// Pure conversions, no files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/Grid.h"

namespace ztx {

// Splits at CR, LF or CR LF; a zero character ends the text. A last line
// without a line end counts; a line end at the very end adds no empty line.
std::vector<std::string_view> SplitLines(std::string_view text);

// A field as an integer: leading blanks, an optional sign, and "$", "x" or
// "X" for hexadecimal. Anything else fails with "'%s' is not a valid integer
// value".
int ParseIntegerField(std::string_view field);

// Writes every cell of `grid` from the screen text, row by row. On failure
// the cells already written keep their new values.
void ReadScreenText(std::string_view text, Grid& grid);

// The screen text of every cell, each line ended by CR LF.
std::string ScreenText(const Grid& grid);

}  // namespace ztx
