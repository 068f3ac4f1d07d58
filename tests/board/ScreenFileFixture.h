// SPDX-License-Identifier: GPL-3.0-or-later
// What the screen file tests share: screens of one field, the failure an
// action throws, and a game with a fresh folder.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TempFolder.h"
#include "board/Failure.h"
#include "support/GameFixture.h"

namespace ztx::testing {

inline std::string Screen(const std::string& field, const std::string& end = "\r\n") {
    std::string text;
    for (int r = 0; r < 20; ++r) {
        for (int c = 0; c < 32; ++c) text += field;
        text += end;
    }
    return text;
}

inline std::string FailureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Failure& f) {
        return f.what();
    }
    return "";
}

struct ScreenFiles : ::testing::Test, GameFixture {
    TempFolder folder;
    const std::string oldScreen = Screen("21");
};

}  // namespace ztx::testing
