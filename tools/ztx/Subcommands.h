// The subcommands of `ztx`; each lives in its own file.
#pragma once

namespace ztx::tool {

// argv[0] is the subcommand's name. Returns the exit status.
int RunSim(int argc, char** argv);
int RunCheck(int argc, char** argv);
int RunMap(int argc, char** argv);
int RunRender(int argc, char** argv);
int RunSolve(int argc, char** argv);
int RunStats(int argc, char** argv);

}  // namespace ztx::tool
