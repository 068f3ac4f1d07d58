// SPDX-License-Identifier: GPL-3.0-or-later
// What the scenario runners of every front end take from the game's own
// tables, so that no place or code is written twice:
//   scenario_tool places              where the controls lie, in window pixels,
//                                     and the menus' items
//   scenario_tool screen FILE ITEM... a screen file, each ITEM "pill@col,row";
//                                     "bad" spoils its first field
#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <string_view>

#include "board/CellCodes.h"
#include "board/Grid.h"
#include "frontend/Controls.h"
#include "frontend/Layout.h"

namespace {

using ztx::frontend::Rect;

void Place(std::string_view name, const Rect& at) {
    std::cout << name << ' ' << at.left << ' ' << at.top << ' ' << at.width << ' ' << at.height << '\n';
}

Rect OnPlayPanel(const Rect& at) {
    using ztx::frontend::kPlayPanel;
    return {kPlayPanel.left + at.left, kPlayPanel.top + at.top, at.width, at.height};
}

// A button's name is its caption without the access key's mark or the
// arrow that says it opens a menu.
std::string ButtonName(std::string_view caption) {
    std::string name;
    for (const char ch : caption)
        if (ch != '&') name += ch == ' ' ? '_' : ch;
    if (name.size() > 2 && name.ends_with("_>")) name.resize(name.size() - 2);
    return name;
}

void PrintPlaces() {
    using namespace ztx::frontend;
    for (const ButtonControl& button : kButtons) Place("button:" + ButtonName(button.caption), button.rect);
    // A menu's items by their place among those a key can reach: how many
    // times Down goes there from a menu just opened.
    const Menus menus;
    for (const ButtonControl& button : kButtons) {
        if (button.press != ButtonPress::OpenMenu) continue;
        int reached = 0;
        for (const MenuItem& item : menus.Items(button.menu))
            if (!item.caption.empty())
                std::cout << "item:" << ButtonName(button.caption) << ':' << ButtonName(item.caption) << ' '
                          << ++reached << '\n';
    }
    Place("glyph:close", kCloseButton);
    Place("glyph:minimize", kMinimizeButton);
    Place("board", OnPlayPanel(kBoard));
    Place("palette", OnPlayPanel(kPalette));
    // Where a snapshot looks: the panel, and the strip of the two glyphs.
    Place("snap:panel",
          {kTitlePanel.left, kPlayPanel.top, kTitlePanel.width, kTitlePanel.Bottom() - kPlayPanel.top});
    Place("snap:glyphs", {kMinimizeButton.left, kMinimizeButton.top,
                          kCloseButton.Right() - kMinimizeButton.left, kCloseButton.height});
    Place("snap:board", OnPlayPanel(kBoard));
    Place("snap:timer", OnPlayPanel(LabelRect(ztx::LabelId::Timer)));
    // The title picture down to the glints' row, and the glints.
    const Rect title{kTitlePanel.left + kTitlePictureAt.x, kTitlePanel.top + kTitlePictureAt.y,
                     kTitlePictureWidth, kGlint.top - kTitlePictureAt.y};
    Place("snap:title", title);
    Place("snap:glint",
          {kTitlePanel.left + kGlint.left, kTitlePanel.top + kGlint.top, kGlint.width, kGlint.height});
    std::cout << "cell " << ztx::kCellSize << '\n';
}

const std::map<std::string, int, std::less<>> kItems = {
    {"pill", ztx::ccEnergyPill},
    {"trap", ztx::ccTrap},
    {"wall", ztx::ccWall},
    {"fixed-deflector", ztx::ccFixedMirrorBack},
};

int WriteScreen(const char* path, int count, char** items) {
    int codes[ztx::Grid::kRows][ztx::Grid::kColumns] = {};
    bool bad = false;
    for (int i = 0; i < count; ++i) {
        const std::string item = items[i];
        int col = 0, row = 0;
        const std::size_t at = item.find('@');
        const auto code = kItems.find(item.substr(0, at));
        if (item == "bad") {
            bad = true;
        } else if (at == std::string::npos || code == kItems.end() ||
                   std::sscanf(item.c_str() + at + 1, "%d,%d", &col, &row) != 2 || col < 0 ||
                   col >= ztx::Grid::kColumns || row < 0 || row >= ztx::Grid::kRows) {
            std::cerr << "scenario_tool: no item " << item << '\n';
            return 2;
        } else {
            codes[row][col] = code->second;
        }
    }
    std::FILE* file = std::fopen(path, "wb");
    if (!file) return 1;
    for (int row = 0; row < ztx::Grid::kRows; ++row) {
        for (int col = 0; col < ztx::Grid::kColumns; ++col) {
            if (bad && row == 0 && col == 0) std::fputs("0x", file);
            else std::fprintf(file, "%02d", codes[row][col]);
        }
        std::fputs("\r\n", file);
    }
    return std::fclose(file) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view command = argc > 1 ? argv[1] : "";
    if (command == "places" && argc == 2) {
        PrintPlaces();
        return 0;
    }
    if (command == "screen" && argc >= 3) return WriteScreen(argv[2], argc - 3, argv + 3);
    std::cerr << "usage: scenario_tool places | scenario_tool screen FILE ITEM...\n";
    return 2;
}
