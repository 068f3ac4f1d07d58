// SPDX-License-Identifier: GPL-3.0-or-later
// Screen files on disk: loading and its failures, saving that never destroys
// the file it replaces, and names that differ from the one asked for only in
// case.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>
#endif

#include <filesystem>

#include "ScreenFileFixture.h"
#include "board/ScreenFile.h"
#include "board/ScreenText.h"

namespace ztx {
namespace {

using testing::FailureOf;
using testing::NativePath;
using testing::Screen;
using testing::ScreenFiles;
using testing::TempFolder;

// Windows refuses a read-only file to everyone; POSIX lets root write it.
bool ReadOnlyStopsUs() {
#ifdef _WIN32
    return true;
#else
    return geteuid() != 0;
#endif
}

TEST_F(ScreenFiles, LoadFillsTheGridThenRedraws) {
    folder.Write("A.ztx", Screen("16", "\n"));
    game.LoadScreen(folder / "A.ztx");
    EXPECT_EQ(game.Cells.Text(31, 19), "16");
    ASSERT_FALSE(platform.log.empty());
    EXPECT_EQ(platform.log.front(), "fill board 0 0 480 480");
}

TEST_F(ScreenFiles, LoadFailures) {
    folder.Write("short.ztx", Screen("16").substr(0, 19 * 66));
    std::filesystem::create_directory(NativePath(folder / "dir.ztx"));
    struct Case {
        std::string name;
        std::string message;
        std::string cell;  // what cell (0, 0) holds afterwards
    } cases[] = {
        {"missing.ztx", "Cannot open file " + (folder / "missing.ztx"), "24"},
        {"dir.ztx", "Cannot open file " + (folder / "dir.ztx"), "24"},
        {"short.ztx", "List index out of bounds (19)", "16"},
    };
    for (const auto& c : cases) {
        game.Cells.Write(0, 0, 24);
        platform.Clear();
        EXPECT_EQ(FailureOf([&] { game.LoadScreen(folder / c.name); }), c.message);
        EXPECT_EQ(game.Cells.Text(0, 0), c.cell) << c.name;
        EXPECT_TRUE(platform.log.empty()) << "the board is not redrawn after " << c.name;
    }
}

TEST_F(ScreenFiles, SaveWritesEveryCellAndLoadsBack) {
    game.SaveScreen(folder / "new.ztx");
    EXPECT_EQ(folder.Read("new.ztx"), Screen("00"));

    game.Cells.Write(30, 0, 16);
    game.Cells.Write(31, 19, -1);
    game.Cells.Write(5, 5, 0);
    game.SaveScreen(folder / "new.ztx");
    game.Cells.ClearAll();
    game.LoadScreen(folder / "new.ztx");
    EXPECT_EQ(game.Cells.Text(30, 0), "16");
    EXPECT_EQ(game.Cells.Text(31, 19), "-1");
    EXPECT_TRUE(game.Cells.IsEmpty(5, 5));
    EXPECT_EQ(folder.Names(), std::set<std::string>{"new.ztx"});
}

// The player's own screen of a letter, under any case of its name, is played
// in place of the shipped one; a letter they lack is the shipped one's.
TEST_F(ScreenFiles, OwnScreensTakePrecedenceLetterByLetter) {
    MakeFolders(folder / "shipped");
    MakeFolders(folder / "own");
    game.Screens = {folder / "shipped", folder / "own"};
    for (const char* name : {"shipped/A.ztx", "shipped/B.ztx", "own/C.ztx"}) folder.Write(name, Screen("01"));
    folder.Write("own/a.ZTX", Screen("21"));
    const std::pair<char, std::string> paths[] = {
        {'A', "own/A.ztx"}, {'B', "shipped/B.ztx"}, {'C', "own/C.ztx"}, {'D', "shipped/D.ztx"}};
    for (const auto& [letter, path] : paths) EXPECT_EQ(game.ScreenPath(letter), folder / path) << letter;
    game.LoadScreen(game.ScreenPath('A'));
    EXPECT_EQ(game.Cells.Text(0, 0), "21");
}

// Situations in which the file cannot be created. Permissions do not stop
// root, so a folder that is really a file stands in for a read-only one.
TEST_F(ScreenFiles, CannotCreateLeavesEverythingAsItWas) {
    folder.Write("A.ztx", oldScreen);
    std::filesystem::create_directory(NativePath(folder / "dir.ztx"));
    for (const auto& path : {folder / "nowhere/A.ztx", folder / "dir.ztx", folder / "A.ztx/B.ztx"}) {
        EXPECT_EQ(FailureOf([&] { game.SaveScreen(path); }), "Cannot create file " + path);
        EXPECT_EQ(folder.Read("A.ztx"), oldScreen);
        EXPECT_EQ(folder.Names(), (std::set<std::string>{"A.ztx", "dir.ztx"})) << path;
    }
}

TEST_F(ScreenFiles, ReadOnlyFileIsNotReplaced) {
    if (!ReadOnlyStopsUs()) GTEST_SKIP() << "root may write any file";
    folder.Write("A.ztx", oldScreen);
    std::filesystem::permissions(NativePath(folder / "A.ztx"), std::filesystem::perms::owner_read |
                                                                   std::filesystem::perms::group_read |
                                                                   std::filesystem::perms::others_read);
    EXPECT_EQ(FailureOf([&] { game.SaveScreen(folder / "A.ztx"); }),
              "Cannot create file " + (folder / "A.ztx"));
    EXPECT_EQ(folder.Read("A.ztx"), oldScreen);
}

// A file layer whose chosen step fails, after writing part of the data.
struct FailingFiles : FileLayer {
    enum Step { kWrite, kSync, kClose, kRename } failing;
    explicit FailingFiles(Step step) : failing(step) {}
    bool WriteAll(int fd, std::string_view data) override {
        if (failing != kWrite) return FileLayer::WriteAll(fd, data);
        FileLayer::WriteAll(fd, data.substr(0, data.size() / 2));
        return false;
    }
    bool Sync(int fd) override { return failing != kSync && FileLayer::Sync(fd); }
    bool Close(int fd) override { return FileLayer::Close(fd) && failing != kClose; }
    bool Rename(const std::string& from, const std::string& to) override {
        return failing != kRename && FileLayer::Rename(from, to);
    }
};

TEST_F(ScreenFiles, FailedWriteLeavesTheOldFile) {
    struct Case {
        FailingFiles::Step step;
        std::string message;
    } cases[] = {
        {FailingFiles::kWrite, "Stream write error"},
        {FailingFiles::kSync, "Stream write error"},
        {FailingFiles::kClose, "Stream write error"},
        {FailingFiles::kRename, "Cannot create file " + (folder / "A.ztx")},
    };
    folder.Write("A.ztx", oldScreen);
    for (const auto& c : cases) {
        FailingFiles files(c.step);
        EXPECT_EQ(FailureOf([&] { WriteScreenFile(folder / "A.ztx", Screen("00"), files); }), c.message);
        EXPECT_EQ(folder.Read("A.ztx"), oldScreen);
        EXPECT_EQ(folder.Names(), std::set<std::string>{"A.ztx"});
    }
}

// Names that differ in case can stand side by side only on POSIX systems:
// see ScreenFilePosixTest.cpp for two candidates.
TEST_F(ScreenFiles, LoadFindsTheOneNameThatDiffersInCase) {
    folder.Write("B.ZTX", Screen("16"));
    game.LoadScreen(folder / "B.ztx");
    EXPECT_EQ(game.Cells.Text(0, 0), "16");
}

TEST_F(ScreenFiles, SaveReplacesTheOneNameThatDiffersInCase) {
    folder.Write("A.ZTX", oldScreen);
    game.SaveScreen(folder / "A.ztx");
    EXPECT_EQ(folder.Names(), std::set<std::string>{"A.ZTX"});
    EXPECT_EQ(folder.Read("A.ZTX"), Screen("00"));
}

// A shipped screen loaded and saved again under a folder named in another
// script comes out byte for byte as it was written on Linux, and a missing
// file there is named in the error as it was asked for.
TEST_F(ScreenFiles, SavesUnderFoldersNamedInAnyScript) {
    const std::string shipped = ZTX_SOURCE_DIR "/Levels/A.ztx";
    for (const std::string name : {"Дарья", "玩家"}) {
        const std::string levels = folder / name + "/Levels";
        MakeFolders(levels);
        game.LoadScreen(shipped);
        game.SaveScreen(levels + "/A.ztx");
        EXPECT_EQ(folder.Read(name + "/Levels/A.ztx"), ReadScreenFile(shipped)) << name;
        EXPECT_EQ(folder.Names(name + "/Levels"), std::set<std::string>{"A.ztx"}) << name;
        game.Cells.ClearAll();
        game.LoadScreen(levels + "/a.ZTX");
        EXPECT_EQ(ScreenText(game.Cells), ReadScreenFile(shipped)) << name;
        EXPECT_EQ(FailureOf([&] { game.LoadScreen(levels + "/B.ztx"); }),
                  "Cannot open file " + levels + "/B.ztx");
    }
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"Дарья", "玩家"}));
}

TEST(FindCaseVariant, PathsWithoutAFolder) {
    TempFolder folder;
    folder.Write("C.ZTX", "");
    const std::filesystem::path cwd = std::filesystem::current_path();
    std::filesystem::current_path(NativePath(folder.path()));
    auto found = FindCaseVariant("c.ztx");
    std::filesystem::current_path(cwd);
    EXPECT_EQ(found, std::optional<std::string>("C.ZTX"));
    EXPECT_EQ(FindCaseVariant(folder.path() + "/"), std::nullopt);
}

}  // namespace
}  // namespace ztx
