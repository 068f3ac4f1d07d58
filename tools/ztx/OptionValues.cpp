// Options shared by the subcommands that play screens.
#include "OptionValues.h"

#include <map>
#include <string>
#include <vector>

namespace ztx::tool {

void AddDifficultyOption(CLI::App& command, Difficulty& difficulty) {
    static const std::map<std::string, Difficulty> kNames = {
        {"easy", Difficulty::Easy}, {"moderate", Difficulty::Moderate}, {"hard", Difficulty::Hard}};
    command
        .add_option_function<std::string>(
            "--difficulty", [&difficulty](const std::string& name) { difficulty = kNames.at(name); },
            "the pace of the ball and the clock (default easy)")
        ->check(CLI::IsMember(kNames))
        ->type_name("easy|moderate|hard");
}

void AddPaceOption(CLI::App& command, solve::Pace& pace) {
    constexpr int kLongest = 60000;  // a minute: beyond any screen's play
    command
        .add_option_function<std::vector<int>>(
            "--pace", [&pace](const std::vector<int>& values) { pace = {values[0], values[1]}; },
            "a person's pace: GAP ms at least between presses, each LEAD ms at least ahead of the ball")
        ->delimiter(',')
        ->expected(2)
        ->type_name("GAP,LEAD")
        ->check(CLI::Range(0, kLongest));
}

}  // namespace ztx::tool
