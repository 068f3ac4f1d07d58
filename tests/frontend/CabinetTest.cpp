// SPDX-License-Identifier: GPL-3.0-or-later
// Which part of the painted window a point is on, as the front ends that
// paint it themselves ask: the outline's edges, the glyph buttons, only the
// shown rows of the title picture, and presses that must start no drag.
#include <gtest/gtest.h>

#include <vector>

#include "frontend/BuiltInAssets.h"
#include "frontend/Cabinet.h"

namespace ztx::frontend {
namespace {

struct PartCase {
    const char* name;
    Point at;
    CabinetPart part;
};

class CabinetTest : public testing::Test {
protected:
    PictureBook pictures_{BuiltInAsset};
    Cabinet cabinet_{pictures_};
};

TEST_F(CabinetTest, TellsThePartUnderAPointOnTheTitleScreen) {
    cabinet_.SetTitleHeight(100);
    const PartCase cases[] = {
        {"rounded corner, outside", {2, 2}, CabinetPart::Outside},
        {"left edge mid-height", {0, 272}, CabinetPart::Wood},
        {"bottom 7 rows", {292, 546}, CabinetPart::Outside},
        {"close glyph", {530, 5}, CabinetPart::Close},
        {"minimize glyph", {512, 5}, CabinetPart::Minimize},
        {"title picture, shown row", {24 + 16, 36 + 4 + 99}, CabinetPart::TitlePicture},
        {"title picture, row not shown yet", {24 + 16, 36 + 4 + 100}, CabinetPart::Inert},
        {"signature", {25, 472}, CabinetPart::Inert},
        {"wood right of the signature", {400, 472}, CabinetPart::Wood},
    };
    for (const PartCase& c : cases) EXPECT_EQ(cabinet_.PartAt(c.at), c.part) << c.name;
}

TEST_F(CabinetTest, TellsTheBoardAndPaletteInPlayInTheirOwnPixels) {
    EXPECT_TRUE(cabinet_.ShowPanel(PanelId::Play));
    EXPECT_FALSE(cabinet_.ShowPanel(PanelId::Play));
    const Point boardCorner{28 + 28, 32 + 106};
    EXPECT_EQ(cabinet_.PartAt(boardCorner), CabinetPart::Board);
    EXPECT_EQ(Cabinet::OnBoard(boardCorner), (Point{0, 0}));
    EXPECT_EQ(cabinet_.PartAt({28 + 12 + 316, 32 + 52 + 36}), CabinetPart::Palette);
    EXPECT_EQ(Cabinet::OnPalette({28 + 12 + 316, 32 + 52 + 36}), (Point{316, 36}));
    EXPECT_EQ(cabinet_.PartAt({28 + 5, 32 + 5}), CabinetPart::Inert);  // the header
}

TEST_F(CabinetTest, RepaintsOnlyWhatChanged) {
    cabinet_.TakeRepainted();  // the first frame
    cabinet_.SetLabel(LabelId::Score, "00010");
    EXPECT_TRUE(cabinet_.TakeRepainted().empty()) << "a label of the hidden play panel";
    cabinet_.ShowPanel(PanelId::Play);
    cabinet_.TakeRepainted();
    cabinet_.DrawTile(Surface::Board, 32, 16, 21);
    cabinet_.SetLabel(LabelId::Timer, "1500");  // unchanged
    const std::vector<Rect> repainted = cabinet_.TakeRepainted();
    ASSERT_EQ(repainted.size(), 1u);
    EXPECT_EQ(repainted[0], (Rect{28 + 28 + 32, 32 + 106 + 16, 16, 16}));
    EXPECT_TRUE(IsClear(cabinet_.Frame().Pixel(1, 1))) << "outside the outline";
}

// A panel's pictures are let go while it hides: shown again, each panel
// looks as it did, and the board drawn behind the title stays.
TEST_F(CabinetTest, APanelShownAgainLooksAsBefore) {
    const auto frameOf = [](Cabinet& cabinet) {
        cabinet.TakeRepainted();
        const Image& frame = cabinet.Frame();
        return std::vector<Argb>(frame.Data(), frame.Data() + frame.Width() * frame.Height());
    };
    cabinet_.SetTitleHeight(380);
    const std::vector<Argb> title = frameOf(cabinet_);
    cabinet_.ShowPanel(PanelId::Play);
    cabinet_.DrawTile(Surface::Board, 32, 16, 21);
    frameOf(cabinet_);
    cabinet_.ShowPanel(PanelId::Title);
    cabinet_.DrawTile(Surface::Board, 48, 16, 22);
    EXPECT_EQ(frameOf(cabinet_), title);
    cabinet_.ShowPanel(PanelId::Play);
    // As a cabinet that drew both tiles in play, its pictures never let go.
    Cabinet drawnInPlay(pictures_);
    drawnInPlay.ShowPanel(PanelId::Play);
    drawnInPlay.DrawTile(Surface::Board, 32, 16, 21);
    drawnInPlay.DrawTile(Surface::Board, 48, 16, 22);
    EXPECT_EQ(frameOf(cabinet_), frameOf(drawnInPlay));
}

}  // namespace
}  // namespace ztx::frontend
