// SPDX-License-Identifier: GPL-3.0-or-later
// The cabinet's line in a window's play record: what the game drew counts,
// even before the front end has put it on the screen, and the clock's label
// does not, since how far the clock got depends on the machine's pace.
#include <gtest/gtest.h>

#include "frontend/BuiltInAssets.h"
#include "frontend/Cabinet.h"
#include "frontend/PlayRecord.h"

namespace ztx::frontend {
namespace {

TEST(PlayRecordTest, TheCabinetLineCountsWhatWasDrawnButNotTheClock) {
    PictureBook pictures{BuiltInAsset};
    Cabinet cabinet{pictures};
    cabinet.ShowPanel(PanelId::Play);
    cabinet.TakeRepainted();
    const std::string before = CabinetLine(cabinet);

    cabinet.SetLabel(LabelId::Timer, "0999");
    EXPECT_EQ(CabinetLine(cabinet), before) << "the clock's label is left out";
    cabinet.SetLabel(LabelId::Score, "00025");
    EXPECT_NE(CabinetLine(cabinet), before) << "a label drawn but not yet on the screen counts";
    EXPECT_FALSE(cabinet.TakeRepainted().empty()) << "the front end still gets what changed";
}

}  // namespace
}  // namespace ztx::frontend
