// SPDX-License-Identifier: GPL-3.0-or-later
// `ztx solve FILE... [--seeds N | --seed N] [--difficulty easy|moderate|hard]
// [--pace GAP,LEAD] [--plan]`: plays each screen automatically for every seed
// and reports how it went.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "OptionValues.h"
#include "ScreenHome.h"
#include "Subcommands.h"
#include "board/PlayerTexts.h"
#include "board/SystemFiles.h"
#include "solve/Solver.h"

namespace ztx::tool {
namespace {

// Plays each readable screen named on the command line over a run of consecutive seeds, printing
// one line per game and one summary per screen. AddSolve binds the parser to a shared set of
// options, and its callback, run once parsing is done, hands the files to SolveScreen one by one.
// SolveScreen takes the results from the solver, prints them, and returns a verdict that the
// callback folds into the exit status.
struct SolveOptions {
    std::vector<std::string> files;
    std::uint32_t firstSeed = 0;
    // Seeds run from firstSeed to firstSeed + seeds - 1: 0 to 99 by default, just 7 for --seed 7.
    std::uint32_t seeds = 100;
    Difficulty difficulty = Difficulty::Easy;
    solve::Pace pace;
    bool plan = false;
};

// Header lines start with '#', then the script follows as it stands. A scratch home is not named
// in the replay command; the reader is told to build HOME with a copy of the screen as
// Levels/A.ztx.
void PrintPlan(const std::string& file, const ScreenHome& where, std::uint32_t seed,
               const std::string& script) {
    std::cout << "# plan for " << file << ", seed " << seed << "; replay with\n";
    if (where.scratch())
        std::cout << "#   mkdir -p HOME/Levels && cp " << file
                  << " HOME/Levels/A.ztx\n#   ztx sim --home HOME";
    else std::cout << "#   ztx sim --home " << where.home();
    std::cout << " --seed " << seed << " < PLAN\n" << script;
}

const char* YesNo(bool value) { return value ? "yes" : "no"; }

// One seed's game on one line of key=value fields.
void PrintSeed(std::ostream& out, std::uint32_t seed, const solve::SeedResult& r) {
    out << "  seed " << seed << ": finished=" << YesNo(r.finished) << " clean=" << YesNo(solve::Clean(r))
        << " ticks=" << r.clockTicks << " clock=" << r.clockStart << " placements=" << r.placements
        << " erasures=" << r.erasures << " lost=" << r.ballsLost << " late=" << r.latePresses << '\n';
}

// A whole of 0 gives 0 instead of a division by zero; 45 of 60 gives 75.
double Percent(double part, double whole) { return whole > 0 ? 100.0 * part / whole : 0; }

void PrintSummary(std::ostream& out, const solve::SeedSummary& s) {
    // snprintf keeps at most 511 characters here, so a longer format needs a larger buffer or the
    // closing newline is cut off.
    char line[512];
    std::snprintf(line, sizeof line,
                  "  finished %d/%d (%.0f%%), clean %d/%d (%.0f%%); clock used median %d max %d of %d ticks"
                  " (%.0f%%/%.0f%%); placements mean %.1f max %d, erasures mean %.1f; pills %d, %.2f per"
                  " placement; balls lost %d; late presses %d\n",
                  s.finished, s.seeds, Percent(s.finished, s.seeds), s.clean, s.seeds,
                  Percent(s.clean, s.seeds), s.medianTicks, s.mostTicks, s.clockStart,
                  Percent(s.medianTicks, s.clockStart), Percent(s.mostTicks, s.clockStart), s.meanPlacements,
                  s.mostPlacements, s.meanErasures, s.pills,
                  s.meanPlacements > 0 ? s.pills / s.meanPlacements : 0.0, s.ballsLost, s.latePresses);
    out << line;
}

// Every seed of one screen; returns whether it was finished in all of them
// without a ball lost.
bool SolveScreen(const std::string& file, const SolveOptions& options) {
    // Tested before any home is set up or game played; an unreadable file counts as a failed
    // screen, and the files after it still get their turn.
    if (!os::ReadWholeFile(file)) {
        std::cerr << "ztx solve: cannot read " << file << '\n';
        return false;
    }
    const ScreenHome where{file};
    const solve::SolveSetup setup{where.home(), where.letter(), options.difficulty, options.plan,
                                  options.pace};
    std::cout << file << '\n';
    const auto games = solve::SolveSeeds(setup, options.firstSeed, options.seeds);
    for (std::size_t k = 0; k < games.size(); ++k) {
        // Results carry no seed of their own here, so it is rebuilt from the position: with --seed
        // 7, games[0] is seed 7.
        PrintSeed(std::cout, options.firstSeed + static_cast<std::uint32_t>(k), games[k]);
        if (options.plan)
            PrintPlan(file, where, options.firstSeed + static_cast<std::uint32_t>(k), games[k].script);
    }
    const solve::SeedSummary summary = solve::Summarize(games);
    PrintSummary(std::cout, summary);
    return summary.clean == summary.seeds;
}

}  // namespace

void AddSolve(CLI::App& ztx, int& status) {
    // The lambdas hold copies of this pointer, which keeps the options alive after AddSolve
    // returns; parsing writes to them later. `status` is held by reference and must outlive the
    // parse.
    auto options = std::make_shared<SolveOptions>();
    CLI::App* solve =
        ztx.add_subcommand("solve", "play screens automatically and report how often they are finished");
    solve->add_option("FILE", options->files, "screen files")->required();
    // At least 1, so that a summary has a game to count.
    CLI::Option* seeds = solve->add_option("--seeds", options->seeds, "games per screen, from seed 0")
                             ->check(CLI::Range(1u, std::numeric_limits<std::uint32_t>::max()));
    // Excludes --seeds because both set the number of games.
    solve
        ->add_option_function<std::uint32_t>(
            "--seed",
            [options](std::uint32_t seed) {
                options->firstSeed = seed;
                options->seeds = 1;
            },
            "one game, with this seed")
        ->excludes(seeds);
    AddDifficultyOption(*solve, options->difficulty);
    AddPaceOption(*solve, options->pace);
    solve->add_flag("--plan", options->plan, "print each game as a ztx sim script that replays it");
    solve->callback([options, &status] {
        bool all = true;
        // SolveScreen stands left of && so that it runs for every file; the other way round, the
        // first failure would skip the rest.
        for (const std::string& file : options->files) all = SolveScreen(file, *options) && all;
        status = all ? 0 : 1;
    });
}

}  // namespace ztx::tool
