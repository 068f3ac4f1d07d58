// SPDX-License-Identifier: GPL-3.0-or-later
// The popup menus' items.
#include "frontend/Menus.h"

#include "board/PlayerTexts.h"

namespace ztx::frontend {

namespace {

// The start screen and difficulty menus each keep one check mark, on their
// first item at start.
std::vector<MenuItem> StartScreenItems() {
    std::vector<MenuItem> items;
    // items.empty() is read before the push takes effect, so it is true for the first letter
    // alone.
    for (const char letter : kStartLetters)
        items.push_back({std::string(1, letter), items.empty(),
                         [letter](Game& game) { game.ChooseStartScreen(letter); }});
    return items;
}

std::vector<MenuItem> DifficultyItems() {
    std::vector<MenuItem> items;
    for (const DifficultyName& name : kDifficultyNames) {
        // The callback runs long after this loop, so it captures a copy of the value rather than
        // the table entry.
        const Difficulty difficulty = name.difficulty;
        items.push_back({std::string(name.menuItem), items.empty(),
                         [difficulty](Game& game) { game.ChooseDifficulty(difficulty); }});
    }
    return items;
}

std::vector<MenuItem> DesignerItems() {
    // Wraps a member function of Game as a callback; the game itself is supplied only when the
    // item is chosen.
    const auto command = [](void (Game::*handler)()) { return [handler](Game& game) { (game.*handler)(); }; };
    // A separator has a null choose, and calling an empty std::function throws, so a caller must
    // test for it first. No item here starts checked.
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

}  // namespace

std::vector<MenuItem> MenuItems(MenuId menu) {
    switch (menu) {
        case MenuId::StartScreen: return StartScreenItems();
        case MenuId::Difficulty: return DifficultyItems();
        case MenuId::Designer: return DesignerItems();
    }
    // Reached only when the value matches none of the three enumerators; such a menu has no items.
    return {};
}

}  // namespace ztx::frontend
