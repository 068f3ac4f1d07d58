// SPDX-License-Identifier: GPL-3.0-or-later
// The texts that are put together from parts.
#include "board/PlayerTexts.h"

namespace ztx {

// Turns difficulties into their words and back by scanning kDifficultyNames, and builds the
// failure messages that carry a path, a field or a row.
std::string_view DifficultyWord(Difficulty difficulty) {
    for (const DifficultyName& name : kDifficultyNames)
        if (name.difficulty == difficulty) return name.word;
    return {};
}

std::optional<Difficulty> DifficultyOfWord(std::string_view word) {
    // The match is exact, case included: "easy" is found, "Easy" gives nullopt.
    for (const DifficultyName& name : kDifficultyNames)
        if (name.word == word) return name.difficulty;
    return std::nullopt;
}

std::string CannotOpenFile(const std::string& path) { return "Cannot open file " + path; }

std::string CannotCreateFile(const std::string& path) { return "Cannot create file " + path; }

std::string NotAnInteger(std::string_view field) {
    return "'" + std::string(field) + "' is not a valid integer value";
}

// Rows count from 0, so a text of 5 lines fails at row 5.
std::string MissingLine(int row) { return "List index out of bounds (" + std::to_string(row) + ")"; }

}  // namespace ztx
