// SPDX-License-Identifier: GPL-3.0-or-later
// `ztx stats LEVELS... [--solve] [--seeds N] [--pace GAP,LEAD]
// [--difficulty easy|moderate|hard]`: the measures of a screen set at a
// glance: per screen, its pills, kinds of cell, symmetry and use of the outer
// ring; the pairs of screens that are alike, and the families they make;
// with --solve, how the automatic player fares, how fast its ball runs, how
// far chance stretches the clock, how often the ball meets each kind of
// special cell, and the pace each screen asks for at each difficulty.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FileStem.h"
#include "OptionValues.h"
#include "ScreenHome.h"
#include "ScreenMeasures.h"
#include "Simulator.h"
#include "Subcommands.h"
#include "board/Failure.h"
#include "board/PlayerTexts.h"
#include "board/SystemFiles.h"
#include "solve/AskedPace.h"
#include "solve/Solver.h"

namespace ztx::tool {
namespace {

struct StatsOptions {
    std::vector<std::string> levels;
    bool solve = false;
    std::uint32_t seeds = 20;
    solve::Pace pace;
    Difficulty difficulty = Difficulty::Easy;
};

// Pairs at least this alike are listed.
constexpr double kCloseLikeness = 0.4;
// A game meets a kind often enough to learn it at this many meetings; a
// screen combining kinds should have every game meet each at least once.
constexpr int kMeetingsToLearn = 3;

// A folder stands for the screen files in it, in name order.
void AddScreens(const std::string& arg, std::vector<std::string>& files) {
    const std::optional<std::vector<std::string>> names = os::EntryNames(arg);
    if (!names) {
        files.push_back(arg);
        return;
    }
    std::vector<std::string> found;
    for (const std::string& name : *names) {
        const std::string path = arg + '/' + name;
        if (name.ends_with(".ztx") && !os::EntryNames(path)) found.push_back(path);
    }
    std::sort(found.begin(), found.end());
    files.insert(files.end(), found.begin(), found.end());
}

struct Screen {
    std::string file;
    std::string name;  // the file name without its extension
    Grid grid;
};

std::optional<Screen> LoadScreen(const std::string& file) {
    sim::Simulator sim(".", nullptr);
    try {
        sim.game().LoadScreen(file);
    } catch (const Failure& failure) {
        std::cerr << file << ": error: " << failure.what() << '\n';
        return std::nullopt;
    }
    return Screen{file, FileStem(file), sim.game().Cells};
}

int Percent(double share) { return static_cast<int>(share * 100 + 0.5); }

void PrintScreen(const Screen& screen) {
    const KindCounts kinds = KindsOf(screen.grid);
    const Symmetry symmetry = SymmetryOf(screen.grid);
    std::cout << screen.name << ": pills " << At(kinds, CellKind::Pill) << "; kinds";
    for (int k = 0; k < kCellKindCount; ++k) {
        const auto kind = static_cast<CellKind>(k);
        if (kind != CellKind::Empty && kinds[k] > 0) std::cout << ' ' << KindName(kind) << '=' << kinds[k];
    }
    std::cout << "; symmetry " << Percent(symmetry.Best()) << "% (left-right " << Percent(symmetry.leftRight)
              << "%, top-bottom " << Percent(symmetry.topBottom) << "%); outer ring "
              << (UsesOuterRing(screen.grid) ? "used" : "empty") << '\n';
}

// How the set stands against its goals of variety.
void PrintSetFigures(const std::vector<Screen>& screens) {
    std::map<int, std::vector<std::string>> byPills;
    int ringUsed = 0;
    int symmetric = 0;
    for (const Screen& s : screens) {
        byPills[At(KindsOf(s.grid), CellKind::Pill)].push_back(s.name);
        if (UsesOuterRing(s.grid)) ++ringUsed;
        if (SymmetryOf(s.grid).Best() >= 0.9) ++symmetric;
    }
    std::cout << "set: " << screens.size() << " screens; outer ring used on " << ringUsed
              << "; at least 90% symmetric: " << symmetric << "\npill counts:";
    for (const auto& [pills, names] : byPills) {
        std::cout << ' ' << pills << " x" << names.size() << " (";
        for (std::size_t i = 0; i < names.size(); ++i) std::cout << (i ? " " : "") << names[i];
        std::cout << ')';
    }
    std::cout << '\n';
}

void PrintPairs(const std::vector<Screen>& screens) {
    std::cout << "alike pairs (architecture Jaccard, same cells; * one family):\n";
    for (std::size_t i = 0; i < screens.size(); ++i)
        for (std::size_t j = i + 1; j < screens.size(); ++j) {
            const Likeness like = LikenessOf(screens[i].grid, screens[j].grid);
            if (std::max(like.architecture, like.sameCells) < kCloseLikeness) continue;
            char line[160];
            std::snprintf(line, sizeof line, "  %s %s: %.2f %.2f%s\n", screens[i].name.c_str(),
                          screens[j].name.c_str(), like.architecture, like.sameCells,
                          SameFamily(like) ? " *" : "");
            std::cout << line;
        }
}

void PrintFamilies(const std::vector<Screen>& screens) {
    std::vector<Grid> grids;
    for (const Screen& s : screens) grids.push_back(s.grid);
    const auto families = Families(grids);
    std::cout << "families: " << families.size() << '\n';
    for (const auto& family : families) {
        if (family.size() < 2) continue;
        std::cout << "  family:";
        for (int i : family) std::cout << ' ' << screens[i].name;
        std::cout << '\n';
    }
}

// The automatic player's games on one screen, and the special cells its
// ball meets.
void PrintPlay(const Screen& screen, const StatsOptions& options) {
    const ScreenHome where{screen.file};
    const solve::SolveSetup setup{where.home(), where.letter(), options.difficulty, false, options.pace};
    const auto games = solve::SolveSeeds(setup, 0, options.seeds);
    const solve::SeedSummary s = solve::Summarize(games);
    char line[320];
    std::snprintf(
        line, sizeof line,
        "%s: play: clean %d/%d (%d%%), finished %d/%d; clock used median %d max %d of %d ticks "
        "(%d%%/%d%%); placements mean %.1f (fewest in a clean finish %d), %.2f pills per placement\n",
        screen.name.c_str(), s.clean, s.seeds, Percent(double(s.clean) / s.seeds), s.finished, s.seeds,
        s.medianTicks, s.mostTicks, s.clockStart, Percent(double(s.medianTicks) / s.clockStart),
        Percent(double(s.mostTicks) / s.clockStart), s.meanPlacements, s.fewestCleanPlacements,
        s.meanPlacements > 0 ? s.pills / s.meanPlacements : 0.0);
    std::cout << line;
    std::snprintf(line, sizeof line,
                  "  ball: fastest step %d ms; slower than the starting step for at most %d%% of a game; "
                  "most clock used %.2f x the median\n",
                  s.fastestStepMs, Percent(s.mostSlowShare),
                  s.medianTicks > 0 ? double(s.mostTicks) / s.medianTicks : 0.0);
    std::cout << line;
    const KindCounts present = KindsOf(screen.grid);
    std::cout << "  meetings per game (mean; share of seeds with at least 1, with at least "
              << kMeetingsToLearn << "):";
    bool any = false;
    for (int k = 0; k < kCellKindCount; ++k) {
        const auto kind = static_cast<CellKind>(k);
        if (!Special(kind) || present[k] == 0) continue;
        int total = 0;
        int met = 0;
        int often = 0;
        for (const auto& game : games) {
            total += game.meetings[k];
            if (game.meetings[k] > 0) ++met;
            if (game.meetings[k] >= kMeetingsToLearn) ++often;
        }
        std::snprintf(line, sizeof line, " %s %.1f %d%% %d%%;", KindName(kind), double(total) / games.size(),
                      Percent(double(met) / games.size()), Percent(double(often) / games.size()));
        std::cout << line;
        any = true;
    }
    std::cout << (any ? "\n" : " no special cells\n");
}

// "3 1300,900 (a steady player)", or "9 (beyond the quickest hands)".
std::string RungText(int rung) {
    std::string text = std::to_string(rung);
    if (rung == solve::kBeyondLadder) return text + " (" + std::string(solve::kBeyondPlayer) + ')';
    const solve::Rung& r = solve::RungAt(rung);
    return text + ' ' + std::to_string(r.pace.gapMs) + ',' + std::to_string(r.pace.leadMs) + " (" +
           std::string(r.player) + ')';
}

// The pace the screen asks for at each difficulty, and the seeds finished
// clean at each rung up to it; an easier difficulty that asks for a quicker
// pace than a harder one is flagged.
void PrintAsked(const Screen& screen, const StatsOptions& options) {
    const ScreenHome where{screen.file};
    std::cout << screen.name << ": pace asked:";
    std::string byRung;
    int easierRung = 0;
    for (const DifficultyName& d : kDifficultyNames) {
        const solve::SolveSetup setup{where.home(), where.letter(), d.difficulty, false, {}};
        const solve::AskedPace asked = solve::PaceAskedFor(setup, options.seeds);
        std::cout << ' ' << d.word << ' ' << RungText(asked.rung) << (asked.rung < easierRung ? " (!)" : "")
                  << ';';
        easierRung = asked.rung;
        byRung += std::string(" ") + std::string(d.word) + ':';
        for (int clean : asked.cleanByRung) byRung += ' ' + std::to_string(clean);
        byRung += ';';
    }
    std::cout << "\n  clean by rung, of " << options.seeds << ':' << byRung << '\n';
}

int Stats(const StatsOptions& options) {
    std::vector<std::string> files;
    for (const std::string& level : options.levels) AddScreens(level, files);
    std::vector<Screen> screens;
    bool failed = false;
    for (const std::string& file : files) {
        auto screen = LoadScreen(file);
        if (screen) screens.push_back(std::move(*screen));
        else failed = true;
    }
    for (const Screen& s : screens) PrintScreen(s);
    PrintSetFigures(screens);
    PrintPairs(screens);
    PrintFamilies(screens);
    if (options.solve) {
        std::cout << "play: " << options.seeds << " seeds, pace " << options.pace.gapMs << ','
                  << options.pace.leadMs << '\n';
        for (const Screen& s : screens) PrintPlay(s, options);
        std::cout << "pace asked: the slowest rung at which " << solve::kAskedCleanPercent
                  << "% of the seeds finish clean; (!) where it is quicker than an easier difficulty's\n";
        for (const Screen& s : screens) PrintAsked(s, options);
    }
    return failed ? 1 : 0;
}

}  // namespace

void AddStats(CLI::App& ztx, int& status) {
    auto options = std::make_shared<StatsOptions>();
    CLI::App* stats =
        ztx.add_subcommand("stats", "measure a screen set: pills, kinds, symmetry, likeness and families");
    stats->add_option("LEVELS", options->levels, "screen files, or folders standing for the screens in them")
        ->required();
    stats->add_flag("--solve", options->solve, "also play each screen automatically");
    stats->add_option("--seeds", options->seeds, "games per screen with --solve")
        ->check(CLI::Range(1u, std::numeric_limits<std::uint32_t>::max()));
    AddPaceOption(*stats, options->pace);
    AddDifficultyOption(*stats, options->difficulty);
    stats->callback([options, &status] { status = Stats(*options); });
}

}  // namespace ztx::tool
