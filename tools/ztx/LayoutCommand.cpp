// SPDX-License-Identifier: GPL-3.0-or-later
// `ztx layout`: where things sit on the game's windows, in window pixels, as
// shell assignments, so that tests driving a real window read the places
// from the layout table rather than writing them again.
#include <algorithm>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "Subcommands.h"
#include "frontend/Controls.h"
#include "frontend/Layout.h"
#include "frontend/Shapes.h"

namespace ztx::tool {

namespace {

using frontend::Point;
using frontend::Rect;

void Print(std::string_view name, int value) { std::cout << name << '=' << value << '\n'; }

// NAME_X, NAME_Y, NAME_W and NAME_H, and its middle NAME_CX, NAME_CY.
void Print(std::string_view name, const Rect& rect) {
    const std::string prefix(name);
    Print(prefix + "_X", rect.left);
    Print(prefix + "_Y", rect.top);
    Print(prefix + "_W", rect.width);
    Print(prefix + "_H", rect.height);
    Print(prefix + "_CX", rect.left + rect.width / 2);
    Print(prefix + "_CY", rect.top + rect.height / 2);
}

// A rectangle of a panel, on the window.
Rect OnWindow(const Rect& panel, const Rect& inside) {
    return {panel.left + inside.left, panel.top + inside.top, inside.width, inside.height};
}

constexpr std::string_view kButtonNames[] = {"PLAY_GAME", "START_SCREEN", "DIFFICULTY", "DESIGNER", "ABOUT"};
static_assert(std::size(kButtonNames) == frontend::kButtons.size());

void PrintLayout() {
    using namespace frontend;
    Print("WINDOW", Rect{0, 0, kWindowSize.width, kWindowSize.height});
    Print("SHAPE", kWindowShape);
    // The first pixel inside the outline on its top and bottom rows.
    Print("SHAPE_CORNER_INDENT", MainWindowOutline().front().left);
    Print("CABINET_PICTURE", kCabinetPicture);
    Print("CLOSE", kCloseButton);
    Print("MINIMIZE", kMinimizeButton);
    // The middle of the wood left of the panels.
    Print("LEFT_WOOD_X", std::min(kPlayPanel.left, kTitlePanel.left) / 2);
    Print("LEFT_WOOD_Y", kWindowShape.height / 2);
    for (std::size_t i = 0; i < kButtons.size(); ++i) Print(kButtonNames[i], kButtons[i].rect);
    Print("BOARD", OnWindow(kPlayPanel, kBoard));
    Print("CELL", kCellSize);
    Print("PALETTE", OnWindow(kPlayPanel, kPalette));
    Print("TIMER_LABEL", OnWindow(kPlayPanel, LabelRect(LabelId::Timer)));
    Print("TITLE_PICTURE_X", kTitlePanel.left + kTitlePictureAt.x);
    Print("TITLE_PICTURE_Y", kTitlePanel.top + kTitlePictureAt.y);
    Print("TITLE_PICTURE_W", kTitlePictureWidth);
    // The title picture's rows above those the glints cover.
    Print("TITLE_ABOVE_GLINTS", kGlint.top - kTitlePictureAt.y);
    Print("ABOUT_ELLIPSE", kAboutEllipse);
}

}  // namespace

// Printing cannot fail: the exit status stays 0.
void AddLayout(CLI::App& ztx, int&) {
    ztx.add_subcommand("layout", "print where things sit on the game's windows, as shell assignments")
        ->callback(PrintLayout);
}

}  // namespace ztx::tool
