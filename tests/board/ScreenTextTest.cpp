// SPDX-License-Identifier: GPL-3.0-or-later
// The screen text: how lines are split, how fields convert, what a failed
// load leaves behind, and what the saver writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/Failure.h"
#include "board/ScreenText.h"

namespace ztx {
namespace {

// Feeds screen text to the splitter, the field parser and the loader, then checks the saver and
// the way back. Line and Screen build text from two-character fields, 32 to a line and 20 lines to
// a full screen, and single lines are swapped for odd ones where a test needs them. The loader
// stores each cell as soon as its field converts, so a failure leaves a grid that is part new and
// part old. The tests make this visible by writing 24 into cells beforehand: a cell still holding
// 24 was not reached.
std::string Line(const std::string& fill, int fields = 32) {
    std::string line;
    for (int i = 0; i < fields; ++i) line += fill;
    return line;
}

// `rows` lines of 32 "05" fields, each ended by `end`.
std::string Screen(int rows, const std::string& end = "\r\n") {
    std::string text;
    for (int r = 0; r < rows; ++r) text += Line("05") + end;
    return text;
}

// Gives the message of the failure, or an empty string when the load succeeds. The grid comes from
// the caller, who can then look at what was stored before the failure.
std::string FailureOf(const std::string& text, Grid& grid) {
    try {
        ReadScreenText(text, grid);
    } catch (const Failure& f) {
        return f.what();
    }
    return "";
}

// A zero character ends the text, even in mid-line. Those cases pass their length because a string
// made from the bare literal would stop at the zero and never test it.
TEST(SplitLines, LineEndsAndZeroCharacter) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\n", {"a"}},
        {"a\r", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"a\n\rb", {"a", "", "b"}},  // LF then CR: two line ends
        {"a\r\n\r\n", {"a", ""}},
        {"\n", {""}},
        {std::string("ab\0cd\r\nef", 9), {"ab"}},
        {std::string("\0ab", 3), {}},
    };
    for (const auto& c : cases) {
        auto got = SplitLines(c.text);
        EXPECT_EQ(std::vector<std::string>(got.begin(), got.end()), c.lines) << "text: " << c.text;
    }
}

// Leading blanks are skipped, then a sign may come, then $, x or X for hexadecimal: "-$10" is -16.
// The lowest value is written as a subtraction because 2147483648 does not fit an int literal.
TEST(ParseIntegerField, Accepts) {
    struct Case {
        const char* field;
        int value;
    } cases[] = {
        {"07", 7},
        {" 7", 7},
        {"+7", 7},
        {"-1", -1},
        {"99", 99},
        {"-9", -9},
        {"00", 0},
        {"0", 0},
        {"5", 5},
        {"$A", 10},
        {"$a", 10},
        {"xF", 15},
        {"X1", 1},
        {"  12", 12},
        {"-$10", -16},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseIntegerField(c.field), c.value) << c.field;
}

TEST(ParseIntegerField, RejectsWithTheFieldInTheMessage) {
    // Blanks may only lead, a tab is not a blank, a sign must stand before the $ and not after it,
    // and a prefix or sign needs digits. The two long numbers lie one past each end of the int
    // range.
    for (const char* field : {"", " ", "  ", "5 ", "-", "+", "$", "x", "$G", "1A", "0x", "a1", "+-1", "\t5",
                              "2147483648", "-2147483649", "$-1"}) {
        try {
            ParseIntegerField(field);
            // Reached only if nothing was thrown. It records the failure and lets the loop go on
            // to the next field.
            ADD_FAILURE() << "accepted '" << field << "'";
        } catch (const Failure& f) {
            EXPECT_EQ(std::string(f.what()), "'" + std::string(field) + "' is not a valid integer value");
        }
    }
}

TEST(ReadScreenText, EveryLineEndLoadsAlike) {
    for (const char* end : {"\r\n", "\n", "\r"}) {
        Grid grid;
        ReadScreenText(Screen(20, end), grid);
        EXPECT_EQ(grid.Text(0, 0), "5") << end;
        EXPECT_EQ(grid.Text(31, 19), "5") << end;
    }
}

TEST(ReadScreenText, ExtraLinesAndCharactersAreIgnored) {
    Grid grid;
    std::string text;
    // Each line has 68 characters, and the loader reads only the first 64. The line added after
    // the twentieth is not read either, or its letters would fail to convert.
    for (int r = 0; r < 20; ++r) text += Line("05") + "junk\r\n";
    text += "not a screen line\r\n";
    ReadScreenText(text, grid);
    EXPECT_EQ(grid.Text(31, 19), "5");
}

TEST(ReadScreenText, FieldsAreStoredCanonically) {
    Grid grid;
    grid.Write(0, 0, 24);
    // Splits by position, not by blanks, into "00", " 5", "-1" and "$A"; 28 more fields make up
    // the 32.
    std::string first = "00 5-1$A" + Line("16", 28) + "\r\n";
    ReadScreenText(first + Screen(19), grid);
    EXPECT_TRUE(grid.IsEmpty(0, 0));  // "00" clears the cell, never "0"
    EXPECT_EQ(grid.Text(1, 0), "5");
    EXPECT_EQ(grid.Text(2, 0), "-1");
    EXPECT_EQ(grid.Text(3, 0), "10");
    EXPECT_EQ(grid.Text(4, 0), "16");
}

TEST(ReadScreenText, ShortLines) {
    // 63 characters: the last field is one character.
    Grid grid;
    ReadScreenText(Line("05", 31) + "7\r\n" + Screen(19), grid);
    EXPECT_EQ(grid.Text(31, 0), "7");

    // 62 characters: the last field is empty, after 31 fields were stored.
    Grid failed;
    // One mark in the cell whose field is missing and one in the next row, to show that neither is
    // written.
    failed.Write(31, 0, 24);
    failed.Write(0, 1, 24);
    EXPECT_EQ(FailureOf(Line("05", 31) + "\r\n" + Screen(19), failed), "'' is not a valid integer value");
    EXPECT_EQ(failed.Text(30, 0), "5");
    EXPECT_EQ(failed.Text(31, 0), "24");
    EXPECT_EQ(failed.Text(0, 1), "24");
}

// The number in the message is the index of the first missing line, counted from 0, so it equals
// the count of rows given.
TEST(ReadScreenText, MissingLinesFailAfterTheRowsBefore) {
    struct Case {
        int rows;
        std::string message;
    } cases[] = {{19, "List index out of bounds (19)"}, {0, "List index out of bounds (0)"}};
    for (const auto& c : cases) {
        Grid grid;
        grid.Write(3, 19, 24);
        grid.Write(3, 0, 24);
        EXPECT_EQ(FailureOf(Screen(c.rows), grid), c.message);
        EXPECT_EQ(grid.Text(3, 0), c.rows > 0 ? "5" : "24");
        EXPECT_EQ(grid.Text(3, 19), "24");  // row 19 keeps what it held
    }
}

TEST(ReadScreenText, BadFieldStopsAtThatCell) {
    Grid grid;
    for (int c = 0; c < 32; ++c) grid.Write(c, 2, 24);
    // 5 good fields, the bad one at column 5, then 26 more: 32 in all. It follows two full lines,
    // so it is row 2.
    std::string bad = Line("05", 5) + "5 " + Line("05", 26) + "\r\n";
    EXPECT_EQ(FailureOf(Screen(2) + bad + Screen(17), grid), "'5 ' is not a valid integer value");
    EXPECT_EQ(grid.Text(4, 2), "5");
    EXPECT_EQ(grid.Text(5, 2), "24");
}

TEST(ScreenText, EmptyGridIsTwentyLinesOfZeros) {
    Grid grid;
    std::string expected;
    for (int r = 0; r < 20; ++r) expected += std::string(64, '0') + "\r\n";
    EXPECT_EQ(ScreenText(grid), expected);
    // 20 lines of 64 characters and two for the line end: 20 * 66 = 1320.
    EXPECT_EQ(expected.size(), 1320u);
}

TEST(ScreenText, FieldsAndRoundTrip) {
    Grid grid;
    grid.Write(0, 0, 0);  // "0" is written as "00" and comes back empty
    grid.Write(1, 0, 5);
    grid.Write(2, 0, -1);
    grid.Write(3, 0, 70);
    grid.Write(31, 19, 16);  // margin included
    std::string text = ScreenText(grid);
    // Each field takes two characters: "00", "05", "-1", "70".
    EXPECT_EQ(text.substr(0, 8), "0005-170");
    Grid back;
    ReadScreenText(text, back);
    // Code gives 0 both for an empty cell and for one holding 0. Both are saved as "00", so both
    // must come back empty.
    for (int r = 0; r < Grid::kRows; ++r)
        for (int c = 0; c < Grid::kColumns; ++c)
            EXPECT_EQ(back.Text(c, r), grid.Code(c, r) == 0 ? "" : grid.Text(c, r)) << c << "," << r;
}

}  // namespace
}  // namespace ztx
