// `ztx solve FILE... [--seeds N | --seed N] [--difficulty easy|moderate|hard]
// [--pace GAP,LEAD] [--plan]`: plays each screen automatically for every seed
// and reports how it went.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "Subcommands.h"
#include "board/PlayerTexts.h"
#include "solve/Solver.h"

namespace ztx::tool {
namespace fs = std::filesystem;
namespace {

struct SolveOptions {
    std::vector<std::string> files;
    std::uint32_t firstSeed = 0;
    std::uint32_t seeds = 100;
    Difficulty difficulty = Difficulty::Easy;
    solve::Pace pace;
    bool plan = false;
};

int SolveUsage(const std::string& problem) {
    std::cerr << "ztx solve: " << problem
              << "\nusage: ztx solve FILE... [--seeds N | --seed N] [--difficulty easy|moderate|hard]"
                 " [--pace GAP,LEAD] [--plan]\n";
    return 2;
}

std::optional<std::uint32_t> Count(const std::string& text) {
    std::uint32_t value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// GAP,LEAD in milliseconds.
std::optional<solve::Pace> PaceOf(const std::string& text) {
    const auto comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    const auto gap = Count(text.substr(0, comma));
    const auto lead = Count(text.substr(comma + 1));
    constexpr std::uint32_t kLongest = 60000;
    if (!gap || !lead || *gap > kLongest || *lead > kLongest) return std::nullopt;
    return solve::Pace{static_cast<int>(*gap), static_cast<int>(*lead)};
}

std::optional<SolveOptions> ParseOptions(int argc, char** argv, std::string& problem) {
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
        } else if (arg == "--difficulty" && DifficultyOfWord(value)) {
            options.difficulty = *DifficultyOfWord(value);
        } else if (arg == "--pace" && PaceOf(value)) {
            options.pace = *PaceOf(value);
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
        if (name.size() == 5 && kStartLetters.find(name[0]) != std::string_view::npos &&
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

bool Clean(const solve::SeedResult& r) { return r.finished && r.ballsLost == 0; }

const char* YesNo(bool value) { return value ? "yes" : "no"; }

// One seed's game on one line of key=value fields.
void PrintSeed(std::ostream& out, std::uint32_t seed, const solve::SeedResult& r) {
    out << "  seed " << seed << ": finished=" << YesNo(r.finished) << " clean=" << YesNo(Clean(r))
        << " ticks=" << r.clockTicks << " clock=" << r.clockStart << " placements=" << r.placements
        << " erasures=" << r.erasures << " lost=" << r.ballsLost << " late=" << r.latePresses << '\n';
}

template <class T>
T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Percent(double part, double whole) { return whole > 0 ? 100.0 * part / whole : 0; }

// What the seeds of one screen came to.
struct Tally {
    std::vector<solve::SeedResult> games;

    std::size_t Count(bool (*test)(const solve::SeedResult&)) const {
        return static_cast<std::size_t>(std::count_if(games.begin(), games.end(), test));
    }
    int Sum(int solve::SeedResult::*field) const {
        int sum = 0;
        for (const auto& r : games) sum += r.*field;
        return sum;
    }
    double Mean(int solve::SeedResult::*field) const {
        return Sum(field) / static_cast<double>(games.size());
    }
    std::vector<int> Of(int solve::SeedResult::*field) const {
        std::vector<int> values;
        for (const auto& r : games) values.push_back(r.*field);
        return values;
    }

    bool AllClean() const { return Count(Clean) == games.size(); }

    void Print(std::ostream& out) const {
        const double seeds = static_cast<double>(games.size());
        const std::size_t finished = Count([](const solve::SeedResult& r) { return r.finished; });
        const std::size_t clean = Count(Clean);
        const int clock = games.front().clockStart;
        const auto ticks = Of(&solve::SeedResult::clockTicks);
        const int medianTicks = Median(ticks);
        const int mostTicks = *std::max_element(ticks.begin(), ticks.end());
        const auto placements = Of(&solve::SeedResult::placements);
        const double meanPlacements = Mean(&solve::SeedResult::placements);
        char line[512];
        std::snprintf(line, sizeof line,
                      "  finished %zu/%zu (%.0f%%), clean %zu/%zu (%.0f%%); clock used median %d max %d of %d"
                      " ticks (%.0f%%/%.0f%%); placements mean %.1f max %d, erasures mean %.1f; pills %d, "
                      "%.2f per placement; balls lost %d; late presses %d\n",
                      finished, games.size(), Percent(finished, seeds), clean, games.size(), Percent(clean, seeds),
                      medianTicks, mostTicks, clock, Percent(medianTicks, clock), Percent(mostTicks, clock),
                      meanPlacements, *std::max_element(placements.begin(), placements.end()),
                      Mean(&solve::SeedResult::erasures), games.front().pills,
                      meanPlacements > 0 ? games.front().pills / meanPlacements : 0.0,
                      Sum(&solve::SeedResult::ballsLost), Sum(&solve::SeedResult::latePresses));
        out << line;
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
    solve::SolveSetup setup{where.home(), where.letter(), options.difficulty, options.pace, options.plan};
    std::cout << file << '\n';
    Tally tally;
    std::optional<solve::SeedResult> sameForAll;
    for (std::uint32_t k = 0; k < options.seeds; ++k) {
        const std::uint32_t seed = options.firstSeed + k;
        // A play in which chance drew nothing is the same for every seed.
        const solve::SeedResult r = sameForAll ? *sameForAll : solve::SolveSeed(setup, seed);
        if (!r.drewRandom) sameForAll = r;
        tally.games.push_back(r);
        PrintSeed(std::cout, seed, r);
        if (options.plan) PrintPlan(file, where, seed, r.script);
    }
    tally.Print(std::cout);
    return tally.AllClean();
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
