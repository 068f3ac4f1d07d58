// ztx: command-line tools on the game's core.
#include <cstring>
#include <iostream>

#include "Subcommands.h"

namespace {

struct Subcommand {
    const char* name;
    int (*run)(int argc, char** argv);
    const char* summary;
};

constexpr Subcommand kSubcommands[] = {
    {"sim", ztx::tool::RunSim, "run the game without a window from a script on standard input"},
    {"check", ztx::tool::RunCheck, "load screens as the game does and report errors and warnings"},
    {"map", ztx::tool::RunMap, "turn screens drawn as text into screen files"},
    {"render", ztx::tool::RunRender, "draw a screen's board into a PNG picture"},
    {"solve", ztx::tool::RunSolve, "play screens automatically and report how often they are finished"},
    {"stats", ztx::tool::RunStats, "measure a screen set: pills, kinds, symmetry, likeness and families"},
};

int Usage() {
    std::cerr << "usage: ztx COMMAND [OPTIONS]\n\ncommands:\n";
    for (const auto& sub : kSubcommands) std::cerr << "  " << sub.name << "\t" << sub.summary << '\n';
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    for (const auto& sub : kSubcommands)
        if (std::strcmp(argv[1], sub.name) == 0) return sub.run(argc - 1, argv + 1);
    std::cerr << "ztx: unknown command '" << argv[1] << "'\n";
    return Usage();
}
