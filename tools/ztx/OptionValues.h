// Option values shared by the subcommands that play screens.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "board/Game.h"
#include "solve/Planner.h"

namespace ztx::tool {

// A whole non-negative decimal number.
std::optional<std::uint32_t> CountOf(const std::string& text);
// GAP,LEAD in milliseconds.
std::optional<solve::Pace> PaceOf(const std::string& text);
// easy, moderate or hard.
std::optional<Difficulty> DifficultyOf(const std::string& text);

}  // namespace ztx::tool
