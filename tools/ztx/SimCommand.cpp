// SPDX-License-Identifier: GPL-3.0-or-later
// `ztx sim [--home DIR] [--random LIST] [--seed N]`: a script on standard
// input played on the game's core.
#include <cstdint>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "SimScript.h"
#include "Simulator.h"
#include "Subcommands.h"
#include "board/SystemFiles.h"

namespace ztx::tool {
namespace {

// Sets up a scripted run: the parsed options give the home folder and the source of chance, then
// the script is read from standard input. Views and events both go to standard output, so they
// appear in the order they happen.
struct SimOptions {
    std::string home = os::CurrentFolder();
    std::vector<int> random;
    std::uint32_t seed = 0;
};

}  // namespace

void AddSim(CLI::App& ztx, int& status) {
    auto options = std::make_shared<SimOptions>();
    CLI::App* sim =
        ztx.add_subcommand("sim", "run the game without a window from a script on standard input");
    sim->add_option("--home", options->home, "the start folder, holding Levels/")->type_name("DIR");
    sim->add_option("--random", options->random, "the chance draws to answer, in order")
        ->delimiter(',')
        ->type_name("LIST");
    sim->add_option("--seed", options->seed, "seeds the chance drawn after the list");
    sim->callback([options, &status] {
        sim::Simulator simulator(options->home, &std::cout);
        // The listed draws and the seed must be in place before the script starts, since its first
        // command may already draw.
        simulator.platform().SetRandomValues({options->random.begin(), options->random.end()});
        simulator.platform().SetSeed(options->seed);
        // Becomes 0 after a full run, or 2 at the first bad line or abort.
        status = sim::RunScript(simulator, std::cin, std::cout, std::cerr);
    });
}

}  // namespace ztx::tool
