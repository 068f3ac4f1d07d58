// SPDX-License-Identifier: GPL-3.0-or-later
// The designer's menu: entering the designer, the file dialogs as a question
// that ends its handler and an answer that does the rest with the real loader
// and saver, cancelling, and clearing that spares the outer margin.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/GameFixture.h"
#include "board/TempFolder.h"
#include "board/CellCodes.h"

namespace ztx {
namespace {

using testing::TempFolder;

struct DesignerCommands : ::testing::Test, testing::GameFixture {
    TempFolder folder;
    const std::string own = folder / "own/Levels";

    DesignerCommands() { game.Screens = {folder / "shipped", own}; }

    // A game on screen A: ball and clock running, title animation still on.
    void PlayingWithTitleTimers() {
        game.SetTimerEnabled(TimerId::Glint, true);
        game.EnablePlayTimers();
        game.Cells.Write(3, 3, ccEnergyPill);
        game.SelectedItem = ccMirrorFwd;
        platform.Clear();
    }
    void ExpectDesignerPaletteWithoutMarker() {
        EXPECT_TRUE(game.DesignMode);
        EXPECT_EQ(platform.Lines("panel"), std::vector<std::string>{"panel play"});
        EXPECT_EQ(platform.Lines("fill palette"), std::vector<std::string>{"fill palette 0 0 400 400"});
        EXPECT_EQ(platform.Lines("tile palette").size(), 55u);
    }
    // A screen with a code in every cell, the outer margin column and row
    // marked apart: the row's number in column 31, 90s in row 19.
    std::string MarkedScreen() const {
        std::string text;
        for (int r = 0; r < 20; ++r) {
            for (int c = 0; c < 31; ++c) text += r == 19 ? "9" + std::to_string(c % 10) : "21";
            text += r == 19 ? "99" : (r < 10 ? "0" : "") + std::to_string(r);
            text += "\r\n";
        }
        return text;
    }
};

TEST_F(DesignerCommands, StartDesignerStopsPlayAndEmptiesTheBoard) {
    PlayingWithTitleTimers();
    game.StartDesigner();
    EXPECT_THAT(platform.Lines("timer"),
                ::testing::UnorderedElementsAre("timer ball off 40", "timer clock off 160",
                                                "timer glint off 1000", "timer titlereveal off 100"));
    ExpectDesignerPaletteWithoutMarker();
    EXPECT_EQ(Cell(3, 3), "");
    EXPECT_EQ(platform.log.back(), "fill board 0 0 480 480");

    // The deflector chosen in play is still held and now placed by the designer's rules.
    EXPECT_EQ(game.SelectedItem, ccMirrorFwd);
    Press(0, 0);
    Press(16, 0);
    EXPECT_EQ(Cells({{0, 0}, {1, 0}}), (std::vector<std::string>{"18", "18"}));
}

TEST_F(DesignerCommands, OpenLevelAsksThenTheAnswerLoadsTheFileWhilePlayGoesOn) {
    folder.Write("C.ZTX", MarkedScreen());
    PlayingWithTitleTimers();
    EXPECT_FALSE(std::filesystem::exists(own));
    game.OpenScreenInDesigner();
    EXPECT_TRUE(std::filesystem::is_directory(own));  // made for the dialog to open in
    EXPECT_EQ(platform.log.back(), "open " + own + "|ZTRX Levels|*.ZTX|ZTX")
        << "the question ends the handler";
    EXPECT_THAT(platform.Lines("timer"),
                ::testing::UnorderedElementsAre("timer glint off 1000", "timer titlereveal off 100"));
    ExpectDesignerPaletteWithoutMarker();
    EXPECT_EQ(Cell(3, 3), "21");

    platform.Clear();
    game.AnswerFileDialog(folder / "C.ZTX");
    EXPECT_TRUE(platform.Lines("open").empty() && platform.Lines("panel").empty()) << "nothing runs twice";
    EXPECT_TRUE(game.TimerEnabled(TimerId::Ball) && game.TimerEnabled(TimerId::Clock));
    EXPECT_EQ(Cells({{3, 3}, {31, 12}, {5, 19}}), (std::vector<std::string>{"21", "12", "95"}));
}

TEST_F(DesignerCommands, CancelledOrFailedOpenLeavesTheGridUnderTheDesigner) {
    PlayingWithTitleTimers();
    game.OpenScreenInDesigner();
    game.AnswerFileDialog(std::nullopt);  // cancelled
    ExpectDesignerPaletteWithoutMarker();
    EXPECT_EQ(Cell(3, 3), "21");
    EXPECT_TRUE(platform.Lines("fill board").empty());

    platform.Clear();
    game.OpenScreenInDesigner();
    RunHandler(game, [&] { game.AnswerFileDialog(folder / "missing.ZTX"); });
    EXPECT_EQ(platform.Lines("error"),
              std::vector<std::string>{"error Cannot open file " + (folder / "missing.ZTX")});
    EXPECT_TRUE(game.DesignMode);
    EXPECT_EQ(Cell(3, 3), "21");
}

TEST_F(DesignerCommands, SaveAsksThenTheAnswerWritesTheGridAndChangesNothingElse) {
    game.Cells.Write(0, 0, ccEmpty);  // the eraser's "0" is saved as "00"
    game.Cells.Write(1, 0, 5);
    game.Cells.Write(2, 0, ccFixedMirrorFwd);
    game.SaveDesignedScreen();
    EXPECT_EQ(platform.log, std::vector<std::string>{"save " + own + "||ZTX"});
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"own"})) << "nothing written before the answer";
    game.AnswerFileDialog(folder / "B.ZTX");  // "B" typed; the dialog adds the extension
    const std::string saved = folder.Read("B.ZTX");
    ASSERT_EQ(saved.size(), 1320u);
    EXPECT_EQ(saved.substr(0, 8), "00053600");

    platform.Clear();
    game.SaveDesignedScreen();
    game.AnswerFileDialog(std::nullopt);  // cancelled
    EXPECT_EQ(platform.log, std::vector<std::string>{"save " + own + "||ZTX"});
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"B.ZTX", "own"}));
}

// An answer goes to the question asked last, once: a late or second answer
// (a page's dialog outliving its question) neither loads nor saves.
TEST_F(DesignerCommands, AnAnswerNothingAskedForIsIgnored) {
    folder.Write("C.ZTX", MarkedScreen());
    game.AnswerFileDialog(folder / "C.ZTX");
    EXPECT_EQ(Cell(3, 3), "");

    game.SaveDesignedScreen();
    game.AnswerFileDialog(folder / "saved.ZTX");
    game.Cells.Write(3, 3, ccEnergyPill);
    const std::string pill = Cell(3, 3);
    game.AnswerFileDialog(folder / "C.ZTX");
    game.AnswerFileDialog(folder / "again.ZTX");
    EXPECT_EQ(Cell(3, 3), pill) << "the saved question's answer was used up";
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"C.ZTX", "own", "saved.ZTX"}));

    game.OpenScreenInDesigner();
    game.SaveDesignedScreen();  // the later question is the one answered
    game.AnswerFileDialog(folder / "C.ZTX");
    EXPECT_EQ(Cell(3, 3), pill);
    EXPECT_TRUE(std::filesystem::exists(folder / "C.ZTX"));
    EXPECT_EQ(folder.Read("C.ZTX").substr(0, 2), "00") << "saved over, not loaded";
}

TEST_F(DesignerCommands, ClearSparesTheOuterMarginAndSaveWritesItAgain) {
    folder.Write("in.ztx", MarkedScreen());
    game.LoadScreen(folder / "in.ztx");
    game.EnablePlayTimers();
    platform.Clear();

    game.ClearBoard();
    EXPECT_TRUE(platform.Lines("timer").empty());  // a running ball runs on
    EXPECT_EQ(platform.Lines("fill board"), std::vector<std::string>{"fill board 0 0 480 480"});
    EXPECT_EQ(Cells({{0, 0}, {30, 18}, {30, 0}, {0, 18}, {31, 0}, {31, 18}, {0, 19}, {31, 19}}),
              (std::vector<std::string>{"", "", "", "", "", "18", "90", "99"}));

    game.SaveDesignedScreen();
    game.AnswerFileDialog(folder / "out.ZTX");
    std::string expected;
    for (int r = 0; r < 19; ++r)
        expected += std::string(62, '0') + (r < 10 ? "0" : "") + std::to_string(r) + "\r\n";
    expected += MarkedScreen().substr(19 * 66);
    EXPECT_EQ(folder.Read("out.ZTX"), expected);
}

}  // namespace
}  // namespace ztx
