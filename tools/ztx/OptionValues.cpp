// SPDX-License-Identifier: GPL-3.0-or-later
// Options shared by the subcommands that play screens.
#include "OptionValues.h"

#include <string>
#include <vector>

#include "board/PlayerTexts.h"
#include "solve/PaceLadder.h"

namespace ztx::tool {

// Adds two options that write straight into the caller's variables while the command line is
// parsed. An option that isn't given leaves its variable alone, so the caller sets the default
// beforehand. The accepted words and the pace limit come from the game's name table and the
// planner's ladder.
void AddDifficultyOption(CLI::App& command, Difficulty& difficulty) {
    std::vector<std::string> words;
    for (const DifficultyName& name : kDifficultyNames) words.emplace_back(name.word);
    command
        .add_option_function<std::string>(
            "--difficulty", [&difficulty](const std::string& word) { difficulty = *DifficultyOfWord(word); },
            "the pace of the ball and the clock (default easy)")
        ->check(CLI::IsMember(words))
        ->type_name("easy|moderate|hard");
}

// Two numbers are required, so both indexes exist; `--pace 120,80` gives a gap of 120 and a lead
// of 80.
void AddPaceOption(CLI::App& command, solve::Pace& pace) {
    const solve::Pace slowest = solve::kPaceLadder.front().pace;
    command
        .add_option_function<std::vector<int>>(
            "--pace",
            [&pace, slowest](const std::vector<int>& values) {
                pace = {values[0], values[1]};
                // Throwing CLI11's own error makes an unmodelled pace fail as a usage error,
                // before the subcommand's callback plays anything.
                if (!solve::Modelled(pace))
                    throw CLI::ValidationError("--pace", "the slowest pace played is " +
                                                             std::to_string(slowest.gapMs) + ',' +
                                                             std::to_string(slowest.leadMs));
            },
            "a person's pace: GAP ms at least between presses, each LEAD ms at least ahead of the ball; "
            "at most " +
                std::to_string(slowest.gapMs) + ',' + std::to_string(slowest.leadMs))
        ->delimiter(',')
        ->expected(2)
        ->type_name("GAP,LEAD")
        ->check(CLI::NonNegativeNumber);
}

}  // namespace ztx::tool
