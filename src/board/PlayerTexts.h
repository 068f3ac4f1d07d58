// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the player reads, each written once: the outcome boxes, the
// failures of screen files, the labels before play, and the names of the
// start screens and difficulties that the window's menus and the tools share.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "board/Difficulty.h"
#include "board/Platform.h"

namespace ztx {

// An outcome's box. A box with no caption carries the application's title.
struct OutcomeBox {
    std::string_view caption;
    std::string_view text;
};

constexpr OutcomeBox OutcomeText(PlayOutcome outcome) {
    switch (outcome) {
        case PlayOutcome::ScreenComplete: return {"Marvolo", "All Energy Pills Collected\rScreen Complete"};
        case PlayOutcome::BallLost: return {"", "Your Ball was lost."};
        case PlayOutcome::OutOfTime: return {"", "Out of time."};
        case PlayOutcome::GameOver: return {"", "You have lost all your balls!"};
    }
    return {};
}

// What the four labels show before the first game, in LabelId order.
inline constexpr std::array<std::string_view, 4> kLabelStartTexts = {"00000", "00/00", "3/A", "1500"};

// The screens a new game may start on, in the menu's order.
inline constexpr std::string_view kStartLetters = "AFKPU";

// Each difficulty's menu item and the word the tools take for it.
struct DifficultyName {
    Difficulty difficulty;
    std::string_view menuItem;
    std::string_view word;
};
inline constexpr std::array<DifficultyName, 3> kDifficultyNames = {{
    {Difficulty::Easy, "&Easy", "easy"},
    {Difficulty::Moderate, "&Moderate", "moderate"},
    {Difficulty::Hard, "&Hard", "hard"},
}};
std::string_view DifficultyWord(Difficulty difficulty);
std::optional<Difficulty> DifficultyOfWord(std::string_view word);

// The screen designer's file dialogs: "Description|*.EXT" and the extension.
inline constexpr std::string_view kScreenFilter = "ZTRX Levels|*.ZTX";
inline constexpr std::string_view kScreenExtension = "ZTX";

// The error boxes of screen files.
std::string CannotOpenFile(const std::string& path);
std::string CannotCreateFile(const std::string& path);
inline constexpr std::string_view kStreamWriteError = "Stream write error";
std::string NotAnInteger(std::string_view field);
std::string MissingLine(int row);

}  // namespace ztx
