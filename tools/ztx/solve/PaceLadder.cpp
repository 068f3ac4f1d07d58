// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaceLadder.h"

namespace ztx::solve {

// Matches a pace to the ladder's rungs; the first has the longest gap and lead, so a pace failing
// it keeps none.
bool Modelled(const Pace& pace) { return Keeps(pace, kPaceLadder.front().pace); }

std::vector<Pace> PlanningPaces(const Pace& pace) {
    std::vector<Pace> paces;
    if (!pace.Held()) paces.push_back(pace);
    for (auto rung = kPaceLadder.rbegin(); rung != kPaceLadder.rend(); ++rung)
        if (Keeps(pace, rung->pace)) paces.push_back(rung->pace);
    return paces;
}

}  // namespace ztx::solve
