// SPDX-License-Identifier: GPL-3.0-or-later
// The screen folders a desktop game chooses from its start folder, its
// program's folder and the player's data folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "TempFolder.h"
#include "board/ScreenFile.h"
#include "board/ScreenFolderChoice.h"

namespace ztx {
namespace {

using testing::TempFolder;

TEST(ScreenFolderChoice, StartFolderFirstThenBesideTheProgram) {
    struct Case {
        bool startHasLevels;
        bool programHasLevels;
        std::string shipped, own;
    } cases[] = {
        {true, true, "start/Levels", "start/Levels"},
        {true, false, "start/Levels", "start/Levels"},
        {false, true, "program/Levels", "data/zentrix/Levels"},
        {false, false, "start/Levels", "start/Levels"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        if (c.startHasLevels) MakeFolders(folder / "start/Levels");
        if (c.programHasLevels) MakeFolders(folder / "program/Levels");
        const ScreenFolders chosen =
            ChooseScreenFolders(folder / "start", folder / "program", folder / "data");
        EXPECT_EQ(chosen.shipped, folder / c.shipped) << c.startHasLevels << c.programHasLevels;
        EXPECT_EQ(chosen.own, folder / c.own) << c.startHasLevels << c.programHasLevels;
    }
}

// Started from the program's own folder, it is the start folder's choice.
TEST(ScreenFolderChoice, ProgramStartedInItsOwnFolderUnderAnyName) {
    TempFolder folder;
    const std::string program = folder / "Дарья/玩家";
    MakeFolders(program + "/Levels");
    const ScreenFolders chosen = ChooseScreenFolders(program, program, folder / "data");
    EXPECT_EQ(chosen.shipped, program + "/Levels");
    EXPECT_EQ(chosen.own, program + "/Levels");
    EXPECT_EQ(ChooseScreenFolders(folder.path(), program, folder / "data").shipped, program + "/Levels");
}

}  // namespace
}  // namespace ztx
