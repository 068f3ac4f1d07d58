// SPDX-License-Identifier: GPL-3.0-or-later
// The screen folders a desktop game chooses from its start folder, the
// shipped screens' folder and the player's data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "TempFolder.h"
#include "board/ScreenFile.h"
#include "board/ScreenFolderChoice.h"

namespace ztx {
namespace {

using testing::TempFolder;

// A folder where no file can be made, as under Program Files for a standard
// user; the tests run as root too, whom permissions would not stop.
class NoNewFiles : public FileLayer {
public:
    int CreateTemporary(const std::string&, std::string&) override { return -1; }
};

TEST(ScreenFolderChoice, StartFolderFirstThenTheShippedOnes) {
    struct Case {
        bool startHasLevels;
        bool startWritable;
        bool shippedExists;
        std::string shipped, own;
    } cases[] = {
        {true, true, true, "start/Levels", "start/Levels"},
        {true, true, false, "start/Levels", "start/Levels"},
        {true, false, true, "start/Levels", "data/zentrix/Levels"},
        {true, false, false, "start/Levels", "data/zentrix/Levels"},
        {false, true, true, "program/Levels", "data/zentrix/Levels"},
        {false, true, false, "start/Levels", "start/Levels"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        if (c.startHasLevels) MakeFolders(folder / "start/Levels");
        if (c.shippedExists) MakeFolders(folder / "program/Levels");
        NoNewFiles readOnly;
        const ScreenFolders chosen =
            c.startWritable
                ? ChooseScreenFolders(folder / "start", folder / "program/Levels", folder / "data")
                : ChooseScreenFolders(folder / "start", folder / "program/Levels", folder / "data", readOnly);
        const std::string which =
            ::testing::PrintToString(std::tuple(c.startHasLevels, c.startWritable, c.shippedExists));
        EXPECT_EQ(chosen.shipped, folder / c.shipped) << which;
        EXPECT_EQ(chosen.own, folder / c.own) << which;
        // Trying the folder leaves nothing in it.
        if (c.startHasLevels) {
            EXPECT_TRUE(folder.Names("start/Levels").empty()) << which;
        }
    }
}

// Started from the program's own folder, it is the start folder's choice.
TEST(ScreenFolderChoice, ProgramStartedInItsOwnFolderUnderAnyName) {
    TempFolder folder;
    const std::string program = folder / "Дарья/玩家";
    MakeFolders(program + "/Levels");
    const ScreenFolders chosen = ChooseScreenFolders(program, program + "/Levels", folder / "data");
    EXPECT_EQ(chosen.shipped, program + "/Levels");
    EXPECT_EQ(chosen.own, program + "/Levels");
    EXPECT_EQ(ChooseScreenFolders(folder.path(), program + "/Levels", folder / "data").shipped,
              program + "/Levels");
}

}  // namespace
}  // namespace ztx
