// SPDX-License-Identifier: GPL-3.0-or-later
// The grid keeps the empty cell and the cell holding 0 apart, and every
// read outside it is empty.
#include <gtest/gtest.h>

#include "board/Grid.h"

namespace ztx {
namespace {

TEST(Grid, ReadsOutsideAreEmpty) {
    Grid g;
    for (auto [c, r] : {std::pair{-1, 5}, {5, -1}, {32, 19}, {0, 20}}) {
        EXPECT_TRUE(g.IsEmpty(c, r));
        EXPECT_EQ(g.Text(c, r), "");
        EXPECT_EQ(g.Code(c, r), 0);
    }
}

TEST(Grid, EmptyAndZeroStayApart) {
    Grid g;
    g.Write(3, 4, 0);
    EXPECT_FALSE(g.IsEmpty(3, 4));
    EXPECT_EQ(g.Text(3, 4), "0");
    EXPECT_TRUE(g.Holds(3, 4, 0));
    EXPECT_FALSE(g.Holds(3, 5, 0));
    EXPECT_EQ(g.Code(3, 5), 0);
    g.Write(31, 19, -1);
    EXPECT_EQ(g.Text(31, 19), "-1");
    g.Clear(31, 19);
    EXPECT_TRUE(g.IsEmpty(31, 19));
}

}  // namespace
}  // namespace ztx
