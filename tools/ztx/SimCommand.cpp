// `ztx sim [--home DIR] [--random LIST] [--seed N]`: a script on standard
// input played on the game's core.
#include <charconv>
#include <deque>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "SimScript.h"
#include "Simulator.h"
#include "Subcommands.h"

namespace ztx::tool {
namespace {

struct SimOptions {
    std::string home;
    std::deque<int> random;
    std::uint32_t seed = 0;
};

template <class Int>
bool ParseNumber(const std::string& text, Int& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

bool ParseList(const std::string& text, std::deque<int>& values) {
    std::istringstream in(text);
    for (std::string item; std::getline(in, item, ',');) {
        int value = 0;
        if (!ParseNumber(item, value)) return false;
        values.push_back(value);
    }
    return true;
}

int SimUsage(const std::string& problem) {
    std::cerr << "ztx sim: " << problem << "\nusage: ztx sim [--home DIR] [--random LIST] [--seed N] < SCRIPT\n";
    return 2;
}

std::optional<SimOptions> ParseOptions(int argc, char** argv, std::string& problem) {
    SimOptions options;
    options.home = std::filesystem::current_path().string();
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) {
            problem = "missing value after " + option;
            return std::nullopt;
        }
        const std::string value = argv[++i];
        bool ok = true;
        if (option == "--home") options.home = value;
        else if (option == "--random") ok = ParseList(value, options.random);
        else if (option == "--seed") ok = ParseNumber(value, options.seed);
        else ok = false;
        if (!ok) {
            problem = "bad option " + option + " " + value;
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace

int RunSim(int argc, char** argv) {
    std::string problem;
    const auto options = ParseOptions(argc, argv, problem);
    if (!options) return SimUsage(problem);
    sim::Simulator simulator(options->home, &std::cout);
    simulator.platform().SetRandomValues(options->random);
    simulator.platform().SetSeed(options->seed);
    return sim::RunScript(simulator, std::cin, std::cout, std::cerr);
}

}  // namespace ztx::tool
