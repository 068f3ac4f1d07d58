// SPDX-License-Identifier: GPL-3.0-or-later
// The popup menus' items and their check marks.
#include "frontend/Controls.h"

#include "board/PlayerTexts.h"

namespace ztx::frontend {

namespace {

// Each letter becomes one item of a single set, so choosing one moves the menu's check mark. The
// letter is captured by value, as the function is kept and called long after this loop ends.
std::vector<MenuItem> StartScreenItems() {
    std::vector<MenuItem> items;
    for (const char letter : kStartLetters)
        items.push_back(
            {std::string(1, letter), true, [letter](Game& game) { game.ChooseStartScreen(letter); }});
    return items;
}

std::vector<MenuItem> DifficultyItems() {
    std::vector<MenuItem> items;
    for (const DifficultyName& name : kDifficultyNames) {
        // Copied out so that the function stored in the item holds the value itself, not a
        // reference to the loop's entry.
        const Difficulty difficulty = name.difficulty;
        items.push_back({std::string(name.menuItem), true,
                         [difficulty](Game& game) { game.ChooseDifficulty(difficulty); }});
    }
    return items;
}

// No item belongs to a set, so this menu never shows a check mark. The separators carry a null
// function, which is what Choose hands back for them.
std::vector<MenuItem> DesignerItems() {
    // Wraps a member function without arguments as an item's function; the game to call it on is
    // given only when the item runs.
    const auto command = [](void (Game::*handler)()) { return [handler](Game& game) { (game.*handler)(); }; };
    return {
        {"&Start Designer", false, command(&Game::StartDesigner)},
        {"", false, nullptr},
        {"&Open Level", false, command(&Game::OpenScreenInDesigner)},
        {"&Save Level", false, command(&Game::SaveDesignedScreen)},
        {"", false, nullptr},
        {"&Start Current Level", false, command(&Game::StartTestRun)},
        {"&Stop Current Level", false, command(&Game::StopTestRun)},
        {"", false, nullptr},
        {"&Clear Screen", false, command(&Game::ClearBoard)},
    };
}

std::vector<MenuItem> ItemsOf(MenuId menu) {
    switch (menu) {
        case MenuId::StartScreen: return StartScreenItems();
        case MenuId::Difficulty: return DifficultyItems();
        case MenuId::Designer: return DesignerItems();
    }
    // Reached only by a value outside the enumerators, which gets an empty menu.
    return {};
}

}  // namespace

void PressButton(ButtonId id, Game& game, const ButtonWindow& window) {
    // The table is indexed by the enumerator's value, so kButtons must keep the order of ButtonId.
    const ButtonControl& button = Button(id);
    switch (button.press) {
        case ButtonPress::Command: window.run([&] { std::invoke(button.command, game); }); break;
        case ButtonPress::OpenMenu: window.openMenu(button.menu, id); break;
        case ButtonPress::OpenAbout: window.openAbout(); break;
    }
}

Menus::Menus() {
    for (const MenuId menu : kMenus) {
        std::vector<MenuItem>& items = items_[Index(menu)];
        items = ItemsOf(menu);
        // Grows in step with the items: checked[i] belongs to items[i], separators included, and
        // Choose relies on that.
        std::vector<bool>& checked = checked_[Index(menu)];
        bool setStarted = false;
        for (const MenuItem& item : items) {
            // Only the first item of a set passes this test. The flag is never reset within a
            // menu, so a menu can hold one set at most.
            checked.push_back(item.oneOfSet && !setStarted);
            setStarted = setStarted || item.oneOfSet;
        }
    }
}

std::function<void(Game&)> Menus::Choose(MenuId menu, int item) {
    const std::vector<MenuItem>& items = items_[Index(menu)];
    // The range is tested while the number is still signed; a -1 is refused here and never becomes
    // a huge index.
    if (item < 0 || item >= static_cast<int>(items.size())) return nullptr;
    const MenuItem& chosen = items[static_cast<std::size_t>(item)];
    // The marks change before the caller runs the returned function. Choosing item 2 leaves
    // checked[2] true and the set's others false.
    if (chosen.oneOfSet) {
        std::vector<bool>& checked = checked_[Index(menu)];
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].oneOfSet) checked[i] = i == static_cast<std::size_t>(item);
    }
    return chosen.choose;
}

}  // namespace ztx::frontend
