// SPDX-License-Identifier: GPL-3.0-or-later
// Converting between the grid and the text of a screen file.
#include "board/ScreenText.h"

#include <climits>
#include <cstdint>

#include "board/Failure.h"
#include "board/PlayerTexts.h"

namespace ztx {
namespace {

// Converts screen text to grid cells and back. Reading cuts the text into lines, takes a
// fixed-width field for each cell and parses it as an integer; writing pads each cell to the same
// width. Bad input leaves as a thrown Failure.
constexpr int kFieldWidth = 2;

[[noreturn]] void Reject(std::string_view field) { throw Failure(NotAnInteger(field)); }

// Gives -1 for a character that is no digit in the base: 'a' is 10 in base 16 but -1 in base 10.
int DigitValue(char ch, int base) {
    int v = -1;
    if (ch >= '0' && ch <= '9') v = ch - '0';
    else if (ch >= 'a' && ch <= 'f') v = ch - 'a' + 10;
    else if (ch >= 'A' && ch <= 'F') v = ch - 'A' + 10;
    return v < base ? v : -1;
}

}  // namespace

// The lines are views into the caller's text, which must outlive them.
std::vector<std::string_view> SplitLines(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    std::vector<std::string_view> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        lines.push_back(text.substr(pos, end - pos));
        pos = end;
        // Testing CR before LF takes CR LF as one line end, while LF CR counts as two with an
        // empty line between.
        if (pos < text.size() && text[pos] == '\r') ++pos;
        if (pos < text.size() && text[pos] == '\n') ++pos;
    }
    return lines;
}

int ParseIntegerField(std::string_view field) {
    size_t i = field.find_first_not_of(' ');
    if (i == std::string_view::npos) Reject(field);
    bool negative = false;
    if (field[i] == '+' || field[i] == '-') negative = field[i++] == '-';
    int base = 10;
    if (i < field.size() && (field[i] == '$' || field[i] == 'x' || field[i] == 'X')) {
        base = 16;
        ++i;
    }
    // A sign or prefix alone, such as "-" or "$", has no digits.
    if (i == field.size()) Reject(field);
    int64_t value = 0;
    for (; i < field.size(); ++i) {
        int digit = DigitValue(field[i], base);
        value = value * base + digit;
        // Checking at each digit keeps the 64-bit value from overflowing. The bound is one above
        // INT_MAX so that -2147483648 can pass; the positive 2147483648 is refused after the sign
        // is applied.
        if (digit < 0 || value > int64_t{INT_MAX} + 1) Reject(field);
    }
    if (negative) value = -value;
    if (value > INT_MAX) Reject(field);
    return static_cast<int>(value);
}

void ReadScreenText(std::string_view text, Grid& grid) {
    std::vector<std::string_view> lines = SplitLines(text);
    for (int r = 0; r < Grid::kRows; ++r) {
        if (r >= static_cast<int>(lines.size())) throw Failure(MissingLine(r));
        std::string_view line = lines[r];
        for (int c = 0; c < Grid::kColumns; ++c) {
            size_t start = static_cast<size_t>(c) * kFieldWidth;
            // Column 3 reads characters 6 and 7. A line too short for a column yields an empty
            // field, which the parser rejects; characters beyond the last column are ignored.
            std::string_view field = start < line.size() ? line.substr(start, kFieldWidth) : "";
            int value = ParseIntegerField(field);
            if (value == 0) grid.Clear(c, r);
            else grid.Write(c, r, value);
        }
    }
}

std::string ScreenText(const Grid& grid) {
    std::string text;
    text.reserve(Grid::kRows * (Grid::kColumns * kFieldWidth + 2));
    for (int r = 0; r < Grid::kRows; ++r) {
        for (int c = 0; c < Grid::kColumns; ++c) {
            std::string cell = grid.Text(c, r);
            // "7" becomes "07", and an empty text becomes "00", which reads back as a cleared
            // cell.
            text += cell.size() >= kFieldWidth ? cell : std::string(kFieldWidth - cell.size(), '0') + cell;
        }
        text += "\r\n";
    }
    return text;
}

}  // namespace ztx
