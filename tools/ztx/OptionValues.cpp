// Reading option values.
#include "OptionValues.h"

#include <charconv>

namespace ztx::tool {

std::optional<std::uint32_t> CountOf(const std::string& text) {
    std::uint32_t value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<solve::Pace> PaceOf(const std::string& text) {
    const auto comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    const auto gap = CountOf(text.substr(0, comma));
    const auto lead = CountOf(text.substr(comma + 1));
    constexpr std::uint32_t kLongest = 60000;  // a minute: beyond any screen's play
    if (!gap || !lead || *gap > kLongest || *lead > kLongest) return std::nullopt;
    return solve::Pace{static_cast<int>(*gap), static_cast<int>(*lead)};
}

std::optional<Difficulty> DifficultyOf(const std::string& text) {
    if (text == "easy") return Difficulty::Easy;
    if (text == "moderate") return Difficulty::Moderate;
    if (text == "hard") return Difficulty::Hard;
    return std::nullopt;
}

}  // namespace ztx::tool
