// SPDX-License-Identifier: GPL-3.0-or-later
// The paces a person may keep, from a relaxed player to the quickest hands,
// and the plans a player at one pace can carry out: those made at any pace
// no quicker, since each of their presses comes late enough for it.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "Planner.h"

namespace ztx::solve {

struct Rung {
    Pace pace;
    std::string_view player;  // who keeps this pace, in a player's words
};

// Rung 1 is the slowest; a screen that rung 8 cannot manage asks for a pace
// beyond the ladder.
inline constexpr std::array<Rung, 8> kPaceLadder{{
    {{2000, 1400}, "a relaxed player"},
    {{1600, 1100}, "an unhurried player"},
    {{1300, 900}, "a steady player"},
    {{1000, 650}, "a practised player"},
    {{800, 500}, "a quick player"},
    {{650, 400}, "a brisk player"},
    {{500, 300}, "quick hands"},
    {{400, 250}, "the quickest hands"},
}};
inline constexpr int kBeyondLadder = static_cast<int>(kPaceLadder.size()) + 1;
inline constexpr std::string_view kBeyondPlayer = "beyond the quickest hands";

constexpr const Rung& RungAt(int rung) { return kPaceLadder[rung - 1]; }

// Whether a player at `pace` keeps every press of a plan made at `plan`.
constexpr bool Keeps(const Pace& pace, const Pace& plan) {
    return pace.gapMs <= plan.gapMs && pace.leadMs <= plan.leadMs;
}

// Whether some pace of the ladder's is no quicker than `pace`, so that the
// player has plans to try.
bool Modelled(const Pace& pace);

// The paces whose searches a player at `pace` tries, in turn: with no pace
// held, the search without one first; then every rung it keeps, quickest
// first. A pace between two rungs plays as the slower: were its own search
// tried too, a slower pace off the ladder could finish what a quicker one,
// lacking that search, does not. Empty when not Modelled.
std::vector<Pace> PlanningPaces(const Pace& pace);

}  // namespace ztx::solve
