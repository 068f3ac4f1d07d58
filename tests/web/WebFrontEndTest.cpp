// SPDX-License-Identifier: GPL-3.0-or-later
// The game on a page that never blocks: boxes hold play and the picture on
// the screen until they close, a file dialog's answer does what its
// question began while the clock may run out meanwhile, menus and a hidden
// page hold the timers, and the pointer reaches the board, the palette, the
// title and the window's own buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "RecordingPage.h"
#include "board/CellCodes.h"
#include "board/PlayerTexts.h"
#include "board/ScreenText.h"
#include "board/TempFolder.h"
#include "frontend/Layout.h"
#include "web/WebFrontEnd.h"

namespace ztx::testing {
namespace {

using Lines = std::vector<std::string>;
using frontend::Point;

struct Cell {
    int col, row, code;
};

// Items of the designer's menu.
constexpr int kStartDesigner = 0;
constexpr int kOpenLevel = 2;
constexpr int kSaveLevel = 3;

// The middle of a cell of the board, or of a palette slot, in window pixels.
Point OnBoard(int col, int row) {
    return {frontend::kPlayPanel.left + frontend::kBoard.left + col * kCellSize + kCellSize / 2,
            frontend::kPlayPanel.top + frontend::kBoard.top + row * kCellSize + kCellSize / 2};
}
Point OnPaletteSlot(int slot) {
    return {frontend::kPlayPanel.left + frontend::kPalette.left + slot * 32 + 8,
            frontend::kPlayPanel.top + frontend::kPalette.top + 8};
}
Point Middle(const frontend::Rect& r) { return {r.left + r.width / 2, r.top + r.height / 2}; }

std::string ScreenWith(const std::vector<Cell>& cells) {
    Grid grid;
    for (const Cell& cell : cells) grid.Write(cell.col, cell.row, cell.code);
    return ScreenText(grid);
}

frontend::AssetBytes ShippedAsset(std::string_view name) {
    std::ifstream file(std::string(ZTX_ASSET_DIR) + "/" + std::string(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct WebPage : ::testing::Test {
    TempFolder home;
    web::Millis now = 1000;
    RecordingPage page;
    std::unique_ptr<web::WebFrontEnd> frontEnd;

    WebPage() { std::filesystem::create_directories(home / "Levels"); }

    void Start() {
        frontEnd = std::make_unique<web::WebFrontEnd>(
            page, web::WebFrontEnd::Setting{ShippedAsset,
                                            nullptr,
                                            [this] { return now; },
                                            "/games/zentrix/Zentrix.js",
                                            {home / "Levels", home / "kept"}});
        frontEnd->Start();
    }
    void StartGame(const std::vector<Cell>& screenA) {
        home.Write("Levels/A.ztx", ScreenWith(screenA));
        Start();
        frontEnd->PressButton(frontend::ButtonId::PlayGame);
    }
    Game& game() { return frontEnd->game(); }

    // Lets time pass, waking the game at each tick that falls due, as the page does.
    void Pass(web::Millis ms) {
        const web::Millis end = now + ms;
        for (auto due = frontEnd->NextDue(); due && *due <= end; due = frontEnd->NextDue()) {
            now = std::max(now, *due);
            frontEnd->Wake();
        }
        now = end;
    }
    void Click(Point at) {
        frontEnd->PointerDown(at, MouseButton::Left);
        frontEnd->PointerUp(at, MouseButton::Left);
    }
    void ChooseFromDesignerMenu(int item) {
        frontEnd->MenuOpened();
        frontEnd->MenuClosed(web::MenuId::Designer, item);
    }
};

TEST_F(WebPage, ABoxHoldsPlayAndThePictureUntilItCloses) {
    home.Write("Levels/B.ztx", ScreenWith({{20, 10, ccEnergyPill}}));
    StartGame({{1, 0, ccEnergyPill}});
    Pass(1000);
    ASSERT_EQ(page.log, Lines{"box [Marvolo] All Energy Pills Collected\nScreen Complete"});
    EXPECT_FALSE(frontEnd->NextDue());
    // Screen B is drawn behind the box but not shown, however long it stays.
    const int shown = page.presented;
    Pass(5000);
    EXPECT_EQ(page.presented, shown);
    frontEnd->BoxClosed();
    EXPECT_GT(page.presented, shown);
    // Both play timers start a fresh measure: the ball is due one interval on.
    EXPECT_EQ(frontEnd->NextDue(), now + game().StartInterval());
}

TEST_F(WebPage, BoxesOpenedTogetherKeepTheWindowFromInputUntilTheLastCloses) {
    // The screen after A is missing: its error box comes behind the finished screen's.
    StartGame({{1, 0, ccEnergyPill}});
    Pass(1000);
    ASSERT_EQ(page.log, (Lines{"box [Marvolo] All Energy Pills Collected\nScreen Complete",
                               "error [Zentrix] " + CannotOpenFile(home / "Levels/B.ztx")}));
    frontEnd->BoxClosed();
    Click(OnPaletteSlot(1));
    EXPECT_EQ(game().SelectedItem, -1);
    frontEnd->BoxClosed();
    Click(OnPaletteSlot(1));
    EXPECT_EQ(game().SelectedItem, ccMirrorFwd);
}

// Errors raised while a box is open wait their turn, none dropped, as on the
// desktop; one whose box is still open or waiting is not shown again.
TEST_F(WebPage, ErrorsWhileABoxIsOpenWaitTheirTurnAndARepeatIsNotShownAgain) {
    Start();
    const auto notKept = [](const std::string& name) {
        return "error [Zentrix] This browser would not keep " + name + ".\nIt is downloaded as a file only.";
    };
    for (const char* name : {"A.ztx", "B.ztx", "A.ztx", "B.ztx"}) frontEnd->NotKept(name);
    EXPECT_EQ(page.log, (Lines{notKept("A.ztx"), notKept("B.ztx")}));
    frontEnd->BoxClosed();
    frontEnd->NotKept("A.ztx");
    frontEnd->NotKept("B.ztx");
    EXPECT_EQ(page.log, (Lines{notKept("A.ztx"), notKept("B.ztx"), notKept("A.ztx")}));
}

TEST_F(WebPage, TheClockRunsOutWhileAFileDialogIsOpenAndTheAnswerStillOpensTheFile) {
    StartGame({{20, 10, ccEnergyPill}});
    Pass(100);
    ChooseFromDesignerMenu(kOpenLevel);
    ASSERT_EQ(page.log, Lines{"dialog open " + home / "kept" + "|ZTRX Levels|*.ZTX|ZTX"});
    // The ball stands still and the clock runs on.
    const int ballX = game().BallX;
    const float timeLeft = game().TimeLeft;
    Pass(400);
    EXPECT_EQ(game().BallX, ballX);
    EXPECT_LT(game().TimeLeft, timeLeft);
    game().TimeLeft = 2.0f;
    Pass(400);
    ASSERT_EQ(page.log.back(), "box [Zentrix] Out of time.");
    frontEnd->BoxClosed();

    home.Write("mine.ztx", ScreenWith({{3, 4, ccTeleport}, {31, 19, ccWall}}));
    EXPECT_TRUE(frontEnd->AnswerDialog(home / "mine.ztx"));
    EXPECT_TRUE(game().DesignMode);
    EXPECT_EQ(game().Cells.Text(3, 4), std::to_string(ccTeleport));
    EXPECT_EQ(game().Cells.Text(31, 19), std::to_string(ccWall));
    // The game runs on over the screen opened, its ball no longer held.
    const int restartedX = game().BallX;
    Pass(200);
    EXPECT_NE(game().BallX, restartedX);
}

TEST_F(WebPage, AnOpenedFileWithABadFieldShowsTheErrorBox) {
    Start();
    ChooseFromDesignerMenu(kOpenLevel);
    std::string text = ScreenWith({});
    text.replace(0, 2, "q1");
    home.Write("bad.ztx", text);
    EXPECT_FALSE(frontEnd->AnswerDialog(home / "bad.ztx"));
    EXPECT_EQ(page.log.back(), "error [Zentrix] " + NotAnInteger("q1"));
}

TEST_F(WebPage, SaveWritesTheScreenOnceThePlayerHasNamedIt) {
    Start();
    ChooseFromDesignerMenu(kStartDesigner);
    Click(OnPaletteSlot(5));  // a gate
    Click(OnBoard(6, 7));
    ChooseFromDesignerMenu(kSaveLevel);
    ASSERT_EQ(page.log, Lines{"dialog save " + home / "kept" + "||ZTX"});
    EXPECT_FALSE(std::filesystem::exists(home / "kept/MINE.ZTX"));
    EXPECT_TRUE(frontEnd->AnswerDialog(home / "kept/MINE.ZTX"));
    EXPECT_EQ(home.Read("kept/MINE.ZTX"), ScreenText(game().Cells));
    EXPECT_NE(game().Cells.Text(6, 7), "");
}

TEST_F(WebPage, ACancelledDialogOpensNothingAndLetsTheBallGo) {
    StartGame({{20, 10, ccEnergyPill}});
    ChooseFromDesignerMenu(kOpenLevel);
    EXPECT_FALSE(frontEnd->AnswerDialog(std::nullopt));
    EXPECT_EQ(game().Cells.Text(20, 10), std::to_string(ccEnergyPill));
    const int ballX = game().BallX;
    Pass(200);
    EXPECT_NE(game().BallX, ballX);
}

TEST_F(WebPage, AnOpenMenuHoldsTheBallAndItsChoiceRunsWhenItCloses) {
    StartGame({{20, 10, ccEnergyPill}});
    frontEnd->MenuOpened();
    const int ballX = game().BallX;
    const float timeLeft = game().TimeLeft;
    Pass(400);
    EXPECT_EQ(game().BallX, ballX);
    EXPECT_LT(game().TimeLeft, timeLeft);
    frontEnd->MenuClosed(web::MenuId::StartScreen, 2);
    EXPECT_EQ(game().StartLetter, 'K');
    Pass(200);
    EXPECT_NE(game().BallX, ballX);
}

TEST_F(WebPage, AHiddenPageHoldsEveryTimerAndGoesOnWhenShown) {
    StartGame({{20, 10, ccEnergyPill}});
    frontEnd->SetHidden(true);
    EXPECT_FALSE(frontEnd->NextDue());
    frontEnd->SetHidden(false);
    EXPECT_EQ(frontEnd->NextDue(), now + game().StartInterval());
}

TEST_F(WebPage, ThePointerPlacesItemsStartsGamesAndWorksTheWindowButtons) {
    home.Write("Levels/A.ztx", ScreenWith({{20, 10, ccEnergyPill}}));
    Start();
    Pass(500);  // the title's top rows are shown
    Click({frontend::kTitlePanel.left + frontend::kTitlePictureAt.x + 100,
           frontend::kTitlePanel.top + frontend::kTitlePictureAt.y + 10});
    ASSERT_EQ(game().ScreenLetter, 'A');
    Click(OnPaletteSlot(1));
    Click(OnBoard(10, 8));
    EXPECT_EQ(game().Cells.Text(10, 8), std::to_string(ccMirrorFwd));
    // A press that leaves the button before it is let go is no click.
    frontEnd->PointerDown(Middle(frontend::kCloseButton), MouseButton::Left);
    frontEnd->PointerUp(OnBoard(0, 0), MouseButton::Left);
    EXPECT_TRUE(page.log.empty());
    Click(Middle(frontend::kMinimizeButton));
    Click(Middle(frontend::kCloseButton));
    EXPECT_EQ(page.log, (Lines{"minimize", "close"}));
}

TEST_F(WebPage, ClosingStopsEveryTimerForGood) {
    StartGame({{20, 10, ccEnergyPill}});
    Click(Middle(frontend::kCloseButton));
    EXPECT_FALSE(frontEnd->NextDue());
    // The page hidden and shown again, as a tab switched away and back.
    frontEnd->SetHidden(true);
    frontEnd->SetHidden(false);
    EXPECT_FALSE(frontEnd->NextDue());
}

}  // namespace
}  // namespace ztx::testing
