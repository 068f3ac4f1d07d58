// SPDX-License-Identifier: GPL-3.0-or-later
// Screen files on disk: loading and its failures, saving that never destroys
// the file it replaces, and names that differ from the one asked for only in
// case.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "support/GameFixture.h"
#include "TempFolder.h"
#include "board/Failure.h"
#include "board/ScreenFile.h"
#include "board/ScreenText.h"

namespace ztx {
namespace {

using testing::TempFolder;

std::string Screen(const std::string& field, const std::string& end = "\r\n") {
    std::string text;
    for (int r = 0; r < 20; ++r) {
        for (int c = 0; c < 32; ++c) text += field;
        text += end;
    }
    return text;
}

std::string FailureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Failure& f) {
        return f.what();
    }
    return "";
}

struct ScreenFiles : ::testing::Test, testing::GameFixture {
    TempFolder folder;
    const std::string oldScreen = Screen("21");
};

TEST_F(ScreenFiles, LoadFillsTheGridThenRedraws) {
    folder.Write("A.ztx", Screen("16", "\n"));
    game.LoadScreen(folder / "A.ztx");
    EXPECT_EQ(game.Cells.Text(31, 19), "16");
    ASSERT_FALSE(platform.log.empty());
    EXPECT_EQ(platform.log.front(), "fill board 0 0 480 480");
}

TEST_F(ScreenFiles, LoadFailures) {
    folder.Write("short.ztx", Screen("16").substr(0, 19 * 66));
    std::filesystem::create_directory(folder / "dir.ztx");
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
    std::filesystem::create_directory(folder / "shipped");
    std::filesystem::create_directory(folder / "own");
    game.Screens = {folder / "shipped", folder / "own"};
    for (const char* name : {"shipped/A.ztx", "shipped/B.ztx", "own/C.ztx"}) folder.Write(name, Screen("01"));
    folder.Write("own/a.ZTX", Screen("21"));
    const std::pair<char, std::string> paths[] = {
        {'A', "own/A.ztx"}, {'B', "shipped/B.ztx"}, {'C', "own/C.ztx"}, {'D', "shipped/D.ztx"}};
    for (const auto& [letter, path] : paths) EXPECT_EQ(game.ScreenPath(letter), folder / path) << letter;
    game.LoadScreen(game.ScreenPath('A'));
    EXPECT_EQ(game.Cells.Text(0, 0), "21");
}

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

// Situations in which the file cannot be created. Permissions do not stop
// root, so a folder that is really a file stands in for a read-only one.
TEST_F(ScreenFiles, CannotCreateLeavesEverythingAsItWas) {
    folder.Write("A.ztx", oldScreen);
    std::filesystem::create_directory(folder / "dir.ztx");
    std::filesystem::create_directory(folder / "locked");
    folder.Write("locked/A.ztx", oldScreen);
    chmod((folder / "locked").c_str(), 0555);
    std::vector<std::string> cases = {folder / "nowhere/A.ztx", folder / "dir.ztx", folder / "A.ztx/B.ztx"};
    if (geteuid() != 0) cases.push_back(folder / "locked/A.ztx");
    for (const auto& path : cases) {
        EXPECT_EQ(FailureOf([&] { game.SaveScreen(path); }), "Cannot create file " + path);
        EXPECT_EQ(folder.Read("A.ztx"), oldScreen);
        EXPECT_EQ(folder.Names(), (std::set<std::string>{"A.ztx", "dir.ztx", "locked"})) << path;
    }
    chmod((folder / "locked").c_str(), 0755);
    EXPECT_EQ(folder.Read("locked/A.ztx"), oldScreen);
}

TEST_F(ScreenFiles, ReadOnlyFileIsNotReplaced) {
    if (geteuid() == 0) GTEST_SKIP() << "root may write any file";
    folder.Write("A.ztx", oldScreen);
    chmod((folder / "A.ztx").c_str(), 0444);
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

TEST_F(ScreenFiles, LoadFindsTheOneNameThatDiffersInCase) {
    folder.Write("B.ZTX", Screen("16"));
    game.LoadScreen(folder / "B.ztx");
    EXPECT_EQ(game.Cells.Text(0, 0), "16");

    folder.Write("b.Ztx", Screen("16"));  // two candidates: neither is chosen
    EXPECT_EQ(FailureOf([&] { game.LoadScreen(folder / "B.ztx"); }),
              "Cannot open file " + (folder / "B.ztx"));
}

TEST_F(ScreenFiles, SaveReplacesTheOneNameThatDiffersInCase) {
    folder.Write("A.ZTX", oldScreen);
    game.SaveScreen(folder / "A.ztx");
    EXPECT_EQ(folder.Names(), std::set<std::string>{"A.ZTX"});
    EXPECT_EQ(folder.Read("A.ZTX"), Screen("00"));

    folder.Write("a.ztx", oldScreen);  // two candidates: the name asked for is written
    game.Cells.Write(0, 0, 16);
    game.SaveScreen(folder / "A.ztx");
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"A.ZTX", "a.ztx", "A.ztx"}));
    EXPECT_EQ(folder.Read("A.ztx").substr(0, 2), "16");
    EXPECT_EQ(folder.Read("a.ztx"), oldScreen);
}

TEST(FindCaseVariant, PathsWithoutAFolder) {
    TempFolder folder;
    folder.Write("C.ZTX", "");
    std::string cwd = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    auto found = FindCaseVariant("c.ztx");
    std::filesystem::current_path(cwd);
    EXPECT_EQ(found, std::optional<std::string>("C.ZTX"));
    EXPECT_EQ(FindCaseVariant(folder.path() + "/"), std::nullopt);
}

}  // namespace
}  // namespace ztx
