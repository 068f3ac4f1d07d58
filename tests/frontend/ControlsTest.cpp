// SPDX-License-Identifier: GPL-3.0-or-later
// The table every front end builds its buttons and menus from: where the
// check marks go as items are chosen, which access keys items share, and
// what each item and button does to a game.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "board/CellCodes.h"
#include "board/PlayerTexts.h"
#include "frontend/BitmapFont.h"
#include "frontend/Controls.h"
#include "support/GameFixture.h"

namespace ztx::frontend {
namespace {

// The places of the checked items, menu by menu.
std::vector<std::vector<std::size_t>> CheckedItems(const Menus& menus) {
    std::vector<std::vector<std::size_t>> checked;
    for (const MenuId menu : kMenus) {
        // The empty list goes in before any item is looked at, so a menu with nothing checked
        // still holds its place and the outer index follows kMenus.
        checked.emplace_back();
        for (std::size_t i = 0; i < menus.Items(menu).size(); ++i)
            if (menus.Checked(menu, i)) checked.back().push_back(i);
    }
    return checked;
}

// Captions are compared whole, ampersand included, and the first match wins. A caption not found
// fails the test here and gives -1, a place for which Menus::Choose returns no handler.
int Place(const Menus& menus, MenuId menu, const std::string& caption) {
    const std::vector<MenuItem>& items = menus.Items(menu);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].caption == caption) return static_cast<int>(i);
    ADD_FAILURE() << "no item " << caption;
    return -1;
}

TEST(ControlsTest, EachSetKeepsOneCheckMarkThatMovesToTheItemChosen) {
    // The steps share one Menus, so each row's marks carry on from the row before: a row moved or
    // added changes what the later ones must expect.
    struct Step {
        const char* name;
        MenuId menu;
        int item;
        bool runsSomething;
        std::vector<std::vector<std::size_t>> checkedAfter;  // start screen, difficulty, designer
    };
    // For example, "Hard" moves only the second list, from {0} to {2}, and "U" then moves only the
    // first, from {2} to {4}. The last three rows leave both as they were.
    const Step steps[] = {
        {"K", MenuId::StartScreen, 2, true, {{2}, {0}, {}}},
        {"K again keeps it", MenuId::StartScreen, 2, true, {{2}, {0}, {}}},
        {"Hard, in the other set", MenuId::Difficulty, 2, true, {{2}, {2}, {}}},
        {"U", MenuId::StartScreen, 4, true, {{4}, {2}, {}}},
        {"a designer command checks nothing", MenuId::Designer, 0, true, {{4}, {2}, {}}},
        {"a separator", MenuId::Designer, 1, false, {{4}, {2}, {}}},
        {"before the first item", MenuId::Difficulty, -1, false, {{4}, {2}, {}}},
        {"past the last item", MenuId::StartScreen, 5, false, {{4}, {2}, {}}},
    };
    Menus menus;
    EXPECT_EQ(CheckedItems(menus), (std::vector<std::vector<std::size_t>>{{0}, {0}, {}})) << "at start";
    for (const Step& step : steps) {
        // The handler is only compared with null, not run, so the marks must move in Choose
        // itself.
        EXPECT_EQ(menus.Choose(step.menu, step.item) != nullptr, step.runsSomething) << step.name;
        EXPECT_EQ(CheckedItems(menus), step.checkedAfter) << step.name;
    }
}

TEST(ControlsTest, OnlyTheDesignersFourSItemsShareAnAccessKey) {
    // Gives the keys found in more than one caption, with their counts. A caption for which
    // AccessKey returns zero is not counted, so captions without a key do not seem to share one.
    const auto shared = [](const std::vector<std::string>& captions) {
        std::map<char, int> count;
        for (const std::string& caption : captions)
            if (const char key = AccessKey(caption)) ++count[key];
        std::map<char, int> sharedKeys;
        for (const auto& [key, n] : count)
            if (n > 1) sharedKeys[key] = n;
        return sharedKeys;
    };
    std::vector<std::string> buttons;
    for (const ButtonControl& button : kButtons) buttons.emplace_back(button.caption);
    EXPECT_EQ(shared(buttons), (std::map<char, int>{})) << "buttons";
    const Menus menus;
    // Indexed by the MenuId's value. The four are Start Designer, Save Level, Start Current Level
    // and Stop Current Level; the key comes back in lower case.
    const std::map<char, int> expected[] = {{}, {}, {{'s', 4}}};
    for (const MenuId menu : kMenus) {
        std::vector<std::string> captions;
        for (const MenuItem& item : menus.Items(menu)) captions.push_back(item.caption);
        EXPECT_EQ(shared(captions), expected[static_cast<int>(menu)]) << "menu " << static_cast<int>(menu);
    }
}

// GoogleTest builds a new one for each test, so marks, game and log do not carry over between
// tests.
struct ItemsOnAGame : ::testing::Test, ztx::testing::GameFixture {
    Menus menus;

    // A failed assertion leaves only this helper, before the empty handler would be called; the
    // calling test goes on.
    void Choose(MenuId menu, const std::string& caption) {
        const std::function<void(Game&)> handler = menus.Choose(menu, Place(menus, menu, caption));
        ASSERT_TRUE(handler) << caption;
        handler(game);
    }
    // Tells only that such a line is in the log, not when it came, so a test clears the log first
    // where an earlier command could have written the same line.
    bool Logged(const std::string& prefix) const { return !platform.Lines(prefix).empty(); }
};

TEST_F(ItemsOnAGame, TheChoicesSetTheStartScreenAndDifficulty) {
    for (const char letter : kStartLetters) {
        Choose(MenuId::StartScreen, std::string(1, letter));
        EXPECT_EQ(game.StartLetter, letter);
    }
    for (const DifficultyName& name : kDifficultyNames) {
        Choose(MenuId::Difficulty, std::string(name.menuItem));
        EXPECT_EQ(game.ChosenDifficulty, name.difficulty) << name.menuItem;
    }
}

TEST_F(ItemsOnAGame, EachDesignerCommandRunsItsHandler) {
    Choose(MenuId::Designer, "&Start Designer");
    EXPECT_TRUE(game.DesignMode);
    Choose(MenuId::Designer, "&Open Level");
    EXPECT_TRUE(Logged("open "));
    Choose(MenuId::Designer, "&Save Level");
    EXPECT_TRUE(Logged("save "));
    platform.Clear();
    Choose(MenuId::Designer, "&Start Current Level");
    EXPECT_TRUE(Logged("timer ball on"));
    // Without this the "timer ball on" of the command before would still be there and fail the
    // check that stopping logs none.
    platform.Clear();
    Choose(MenuId::Designer, "&Stop Current Level");
    EXPECT_TRUE(Logged("timer ball off"));
    EXPECT_FALSE(Logged("timer ball on"));
    // Filled first, so that the empty cell afterwards is the command's doing.
    game.Cells.Write(3, 3, ccEnergyPill);
    Choose(MenuId::Designer, "&Clear Screen");
    EXPECT_EQ(Cell(3, 3), "");
}

TEST_F(ItemsOnAGame, EachButtonRunsItsCommandOrOpensItsMenuOrTheAboutBox) {
    std::vector<std::string> done;
    const char* const menuNames[] = {"start screen", "difficulty", "designer"};
    // The first callback really runs the handler on the game; the other two only note what was
    // asked for.
    const ButtonWindow window{[&](const std::function<void()>& handler) {
                                  done.push_back("run");
                                  RunHandler(game, handler);
                              },
                              [&](MenuId menu, ButtonId from) {
                                  done.push_back(std::string(menuNames[static_cast<int>(menu)]) +
                                                 " menu at " + std::string(Button(from).caption));
                              },
                              [&] { done.push_back("about"); }};
    const std::pair<ButtonId, const char*> cases[] = {
        {ButtonId::PlayGame, "run"},
        {ButtonId::StartScreen, "start screen menu at Start Screen >"},
        {ButtonId::Difficulty, "difficulty menu at &Difficulty Level >"},
        {ButtonId::Designer, "designer menu at &Screen Designer >"},
        {ButtonId::About, "about"},
    };
    for (const auto& [id, expected] : cases) {
        done.clear();
        PressButton(id, game, window);
        // Comparing with a list of one entry also proves that a button makes just one callback,
        // once.
        EXPECT_EQ(done, std::vector<std::string>{expected});
    }
    // With no screen files the new game stops at screen A's, in the error box.
    EXPECT_TRUE(Logged("panel play"));
    EXPECT_TRUE(Logged("error Cannot open file /home/player/Levels/A.ztx"));
}

}  // namespace
}  // namespace ztx::frontend
