// SPDX-License-Identifier: GPL-3.0-or-later
#include "AskedPace.h"

#include <optional>

namespace ztx::solve {

// Climbs the ladder from the slowest rung, playing the seeds not yet clean, until enough are; if
// no rung suffices, the answer stays kBeyondLadder.
AskedPace PaceAskedFor(SolveSetup setup, std::uint32_t seeds) {
    AskedPace asked;
    std::vector<bool> clean(seeds, false);
    int cleanCount = 0;
    for (int rung = 1; rung < kBeyondLadder; ++rung) {
        setup.pace = RungAt(rung).pace;
        // A game in which chance drew nothing is the same for every seed.
        std::optional<bool> sameForAll;
        for (std::uint32_t seed = 0; seed < seeds; ++seed) {
            if (clean[seed]) continue;
            if (!sameForAll) {
                const SeedResult r = PlaySeed(setup, seed, setup.pace, PlayUntil::FirstLoss);
                clean[seed] = Clean(r);
                // One game without a draw settles the remaining unclean seeds at this rung, which
                // copy its result unplayed.
                if (!r.drewRandom) sameForAll = clean[seed];
            } else {
                clean[seed] = *sameForAll;
            }
            cleanCount += clean[seed] ? 1 : 0;
        }
        asked.cleanByRung.push_back(cleanCount);
        // In whole numbers: 16 clean of 20 seeds compares 1600 with 1600 and passes.
        if (cleanCount * 100 >= kAskedCleanPercent * static_cast<int>(seeds)) {
            asked.rung = rung;
            break;
        }
    }
    return asked;
}

}  // namespace ztx::solve
