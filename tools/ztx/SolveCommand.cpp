// `ztx solve FILE... [--seeds N | --seed N] [--difficulty easy|moderate|hard]
// [--plan]`: plays each screen automatically for every seed and reports how
// it went.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "Subcommands.h"
#include "solve/Solver.h"

namespace ztx::tool {
namespace fs = std::filesystem;
namespace {

struct SolveOptions {
    std::vector<std::string> files;
    std::uint32_t firstSeed = 0;
    std::uint32_t seeds = 100;
    Difficulty difficulty = Difficulty::Easy;
    bool plan = false;
};

int SolveUsage(const std::string& problem) {
    std::cerr << "ztx solve: " << problem
              << "\nusage: ztx solve FILE... [--seeds N | --seed N] [--difficulty easy|moderate|hard] [--plan]\n";
    return 2;
}

std::optional<std::uint32_t> Count(const std::string& text) {
    std::uint32_t value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<SolveOptions> ParseOptions(int argc, char** argv, std::string& problem) {
    static const std::map<std::string, Difficulty> kLevels = {
        {"easy", Difficulty::Easy}, {"moderate", Difficulty::Moderate}, {"hard", Difficulty::Hard}};
    SolveOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--plan") {
            options.plan = true;
            continue;
        }
        if (arg.rfind("--", 0) != 0) {
            options.files.push_back(arg);
            continue;
        }
        if (i + 1 >= argc) {
            problem = "missing value after " + arg;
            return std::nullopt;
        }
        const std::string value = argv[++i];
        const auto number = Count(value);
        if (arg == "--seeds" && number && *number > 0) {
            options.seeds = *number;
        } else if (arg == "--seed" && number) {
            options.firstSeed = *number;
            options.seeds = 1;
        } else if (arg == "--difficulty" && kLevels.count(value)) {
            options.difficulty = kLevels.at(value);
        } else {
            problem = "bad option " + arg + " " + value;
            return std::nullopt;
        }
    }
    if (options.files.empty()) {
        problem = "no screen file given";
        return std::nullopt;
    }
    return options;
}

// The game plays screens from HomeDir/Levels by letter, and a new game can
// start at A, F, K, P or U. A screen with such a name in a Levels folder is
// played where it is, so that its plans replay with `--home`; any other is
// played as screen A of a scratch folder.
class ScreenHome {
public:
    explicit ScreenHome(const fs::path& file) {
        const std::string name = file.filename().string();
        const fs::path folder = fs::absolute(file).parent_path();
        if (name.size() == 5 && std::string("AFKPU").find(name[0]) != std::string::npos &&
            name.substr(1) == ".ztx" && folder.filename() == "Levels") {
            home_ = folder.parent_path().string();
            letter_ = name[0];
            return;
        }
        scratch_ = fs::temp_directory_path() / ("ztx-solve-" + std::to_string(::getpid()));
        fs::create_directories(scratch_ / "Levels");
        fs::copy_file(file, scratch_ / "Levels" / "A.ztx", fs::copy_options::overwrite_existing);
        home_ = scratch_.string();
    }
    ~ScreenHome() {
        std::error_code ignored;
        if (!scratch_.empty()) fs::remove_all(scratch_, ignored);
    }
    ScreenHome(const ScreenHome&) = delete;
    ScreenHome& operator=(const ScreenHome&) = delete;

    const std::string& home() const { return home_; }
    char letter() const { return letter_; }
    bool scratch() const { return !scratch_.empty(); }

private:
    std::string home_;
    char letter_ = 'A';
    fs::path scratch_;
};

void PrintPlan(const std::string& file, const ScreenHome& where, std::uint32_t seed, const std::string& script) {
    std::cout << "# plan for " << file << ", seed " << seed << "; replay with\n";
    if (where.scratch())
        std::cout << "#   mkdir -p HOME/Levels && cp " << file << " HOME/Levels/A.ztx\n#   ztx sim --home HOME";
    else
        std::cout << "#   ztx sim --home " << where.home();
    std::cout << " --seed " << seed << " < PLAN\n" << script;
}

// What the seeds of one screen came to.
struct Tally {
    std::uint32_t seeds = 0;
    std::uint32_t finished = 0;
    std::uint32_t clean = 0;  // finished, no ball lost, within 80 % of the clock
    int lost = 0;
    int mostTicks = 0;
    int clockStart = 0;
    int mostPlacements = 0;
    long placements = 0;

    void Add(const solve::SeedResult& r) {
        ++seeds;
        if (r.finished) ++finished;
        if (r.finished && r.ballsLost == 0 && r.clockTicks * 5 <= r.clockStart * 4) ++clean;
        lost += r.ballsLost;
        mostTicks = std::max(mostTicks, r.clockTicks);
        clockStart = r.clockStart;
        mostPlacements = std::max(mostPlacements, r.placements);
        placements += r.placements;
    }

    void Print(std::ostream& out) const {
        out << "  finish rate: " << finished << '/' << seeds << " (" << (100.0 * finished / seeds)
            << "%), balls lost " << lost << ", clock used at most " << mostTicks << " of " << clockStart
            << " ticks, placements " << static_cast<double>(placements) / seeds << " on average, "
            << mostPlacements << " at most; finished with no ball lost within 80% of the clock: " << clean
            << '/' << seeds << '\n';
    }
};

// Every seed of one screen; returns whether it was finished in all of them
// without a ball lost.
bool SolveScreen(const std::string& file, const SolveOptions& options) {
    if (!fs::is_regular_file(file)) {
        std::cerr << "ztx solve: cannot read " << file << '\n';
        return false;
    }
    const ScreenHome where{fs::path(file)};
    solve::SolveSetup setup{where.home(), where.letter(), options.difficulty, options.plan};
    std::cout << file << '\n';
    Tally tally;
    std::optional<solve::SeedResult> sameForAll;
    for (std::uint32_t k = 0; k < options.seeds; ++k) {
        const std::uint32_t seed = options.firstSeed + k;
        // A play in which chance drew nothing is the same for every seed.
        const solve::SeedResult r = sameForAll ? *sameForAll : solve::SolveSeed(setup, seed);
        if (!r.drewRandom) sameForAll = r;
        tally.Add(r);
        std::cout << "  seed " << seed << ": " << (r.finished ? "finished" : "not finished")
                  << " ticks=" << r.clockTicks << " lost=" << r.ballsLost << " placements=" << r.placements
                  << '\n';
        if (options.plan) PrintPlan(file, where, seed, r.script);
    }
    tally.Print(std::cout);
    return tally.finished == tally.seeds && tally.lost == 0;
}

}  // namespace

int RunSolve(int argc, char** argv) {
    std::string problem;
    const auto options = ParseOptions(argc, argv, problem);
    if (!options) return SolveUsage(problem);
    bool all = true;
    for (const std::string& file : options->files) all = SolveScreen(file, *options) && all;
    return all ? 0 : 1;
}

}  // namespace ztx::tool
