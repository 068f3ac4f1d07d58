// SPDX-License-Identifier: GPL-3.0-or-later
// What the game's message boxes say, the same on every front end: the
// caption, and the message with its lines broken as the box shows them.
#pragma once

#include <string>
#include <string_view>

#include "board/Platform.h"

namespace ztx::frontend {

struct BoxTexts {
    std::string caption;
    std::string message;  // its lines end in "\n"
};

// "Marvolo" for a finished screen, the application's title for the rest.
BoxTexts OutcomeBoxTexts(PlayOutcome outcome, std::string_view applicationTitle);
// An error, captioned with the application's title.
BoxTexts ErrorBoxTexts(std::string_view text, std::string_view applicationTitle);

// No run of characters without a space is longer than this: a box widens
// to its longest such run, so a long path would run off the monitor.
inline constexpr int kBoxLineCharacters = 48;

// Each CR, LF or CR LF as "\n", and each run longer than the box takes
// broken onto lines of its own, after a folder separator where one falls
// in its line.
std::string WithLineBreaks(std::string_view text);

}  // namespace ztx::frontend
