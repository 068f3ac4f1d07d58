// SPDX-License-Identifier: GPL-3.0-or-later
// Screen files on POSIX systems: permissions, links, a full disk, and names
// that differ only in case standing side by side.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "ScreenFileFixture.h"

namespace ztx {
namespace {

using testing::FailureOf;
using testing::Screen;
using testing::ScreenFiles;

TEST_F(ScreenFiles, ReplacingKeepsPermissionsAndLinks) {
    folder.Write("A.ztx", oldScreen);
    chmod((folder / "A.ztx").c_str(), 0640);
    std::filesystem::create_symlink("A.ztx", folder / "link.ztx");
    game.SaveScreen(folder / "link.ztx");
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.ztx"));
    EXPECT_EQ(folder.Read("A.ztx"), Screen("00"));
    struct stat st;
    ASSERT_EQ(stat((folder / "A.ztx").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// A real short write: the file size limit stops the write half-way, as a
// full disk would.
TEST_F(ScreenFiles, FileSizeLimitIsAStreamWriteError) {
    folder.Write("A.ztx", oldScreen);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string message = FailureOf([&] { game.SaveScreen(folder / "A.ztx"); });
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(message, "Stream write error");
    EXPECT_EQ(folder.Read("A.ztx"), oldScreen);
    EXPECT_EQ(folder.Names(), std::set<std::string>{"A.ztx"});
}

// A folder we may not write to, when permissions stop us.
TEST_F(ScreenFiles, LockedFolderLeavesEverythingAsItWas) {
    if (geteuid() == 0) GTEST_SKIP() << "root may write any folder";
    std::filesystem::create_directory(folder / "locked");
    folder.Write("locked/A.ztx", oldScreen);
    chmod((folder / "locked").c_str(), 0555);
    EXPECT_EQ(FailureOf([&] { game.SaveScreen(folder / "locked/A.ztx"); }),
              "Cannot create file " + (folder / "locked/A.ztx"));
    chmod((folder / "locked").c_str(), 0755);
    EXPECT_EQ(folder.Read("locked/A.ztx"), oldScreen);
    EXPECT_EQ(folder.Names("locked"), std::set<std::string>{"A.ztx"});
}

TEST_F(ScreenFiles, TwoNamesThatDifferInCase) {
    folder.Write("B.ZTX", Screen("16"));
    folder.Write("b.Ztx", Screen("16"));  // two candidates: neither is loaded
    EXPECT_EQ(FailureOf([&] { game.LoadScreen(folder / "B.ztx"); }),
              "Cannot open file " + (folder / "B.ztx"));

    folder.Write("A.ZTX", oldScreen);
    folder.Write("a.ztx", oldScreen);  // two candidates: the name asked for is written
    game.Cells.Write(0, 0, 16);
    game.SaveScreen(folder / "A.ztx");
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"A.ZTX", "a.ztx", "A.ztx", "B.ZTX", "b.Ztx"}));
    EXPECT_EQ(folder.Read("A.ztx").substr(0, 2), "16");
    EXPECT_EQ(folder.Read("a.ztx"), oldScreen);
    EXPECT_EQ(folder.Read("A.ZTX"), oldScreen);
}

}  // namespace
}  // namespace ztx
