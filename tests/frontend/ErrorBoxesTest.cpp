// SPDX-License-Identifier: GPL-3.0-or-later
// Which error boxes open: an error raised inside an open box's loop gets a
// box of its own over it, as nested modal boxes do on Windows, so none is
// dropped; only a message whose box is still open is not shown again.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frontend/ErrorBoxes.h"

namespace ztx::frontend {
namespace {

TEST(ErrorBoxes, AnErrorInsideAnOpenBoxGetsItsOwnBoxButARepeatDoesNot) {
    ErrorBoxes boxes;
    std::vector<std::string> shown;
    // Inside each box ticks go on failing: under "A" with "B", under "B"
    // with "A" and "B" again, both of whose boxes are open then.
    std::function<void(const std::string&)> fail = [&](const std::string& message) {
        boxes.ShowModal(message, [&] {
            shown.push_back(message);
            if (message == "A") fail("B");
            if (message == "B") {
                fail("A");
                fail("B");
            }
        });
    };
    fail("A");
    EXPECT_EQ(shown, (std::vector<std::string>{"A", "B"}));
    // Once closed, the same failure opens its box again.
    fail("B");
    EXPECT_EQ(shown, (std::vector<std::string>{"A", "B", "B", "A"}));
}

}  // namespace
}  // namespace ztx::frontend
