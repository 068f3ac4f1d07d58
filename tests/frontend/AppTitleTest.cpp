// SPDX-License-Identifier: GPL-3.0-or-later
// The application title from the program's path, on either system's paths.
#include <gtest/gtest.h>

#include "frontend/AppTitle.h"

namespace ztx::frontend {
namespace {

TEST(AppTitleTest, IsTheFileNameWithoutExtensionFirstLetterKept) {
    const std::pair<const char*, const char*> cases[] = {
        {"/usr/bin/Zentrix", "Zentrix"},
        {"C:\\Games\\ZENTRIX.EXE", "Zentrix"},
        {"D:/zentrix/zentrix.exe", "zentrix"},
        {"C:\\A Zentrix\\My.Game.exe", "My.game"},
        {"Zentrix.exe", "Zentrix"},
    };
    for (const auto& [path, title] : cases) EXPECT_EQ(TitleOfProgram(path), title) << path;
}

}  // namespace
}  // namespace ztx::frontend
