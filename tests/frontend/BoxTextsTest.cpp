// SPDX-License-Identifier: GPL-3.0-or-later
// The boxes' captions, and their lines: the game's line ends, and long paths
// broken so that a box fits the monitor.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "frontend/BoxTexts.h"

namespace ztx::frontend {
namespace {

// Two breaks in a row give an empty line, but a break at the very end adds none, so a trailing
// break can't be seen in the result.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Counts the bytes that begin a UTF-8 character by skipping continuation bytes, those of the form
// 10xxxxxx. "关" takes three bytes and counts as one.
int Characters(const std::string& utf8) {
    int count = 0;
    for (const char byte : utf8) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

// Removes every newline, so comparing with the source text works only when that text had none of
// its own.
std::string WithoutBreaks(std::string text) {
    std::erase(text, '\n');
    return text;
}

TEST(BoxTextsTest, CaptionsAreMarvoloForAFinishedScreenAndTheTitleElse) {
    EXPECT_EQ(OutcomeBoxTexts(PlayOutcome::ScreenComplete, "Zentrix").caption, "Marvolo");
    for (const PlayOutcome outcome : {PlayOutcome::BallLost, PlayOutcome::OutOfTime, PlayOutcome::GameOver})
        EXPECT_EQ(OutcomeBoxTexts(outcome, "Zentrix").caption, "Zentrix");
    EXPECT_EQ(OutcomeBoxTexts(PlayOutcome::ScreenComplete, "Zentrix").message,
              "All Energy Pills Collected\nScreen Complete");
    const BoxTexts error = ErrorBoxTexts("Cannot open file Levels/B.ztx", "Zentrix");
    EXPECT_EQ(error.caption, "Zentrix");
    EXPECT_EQ(error.message, "Cannot open file Levels/B.ztx");
}

// A lone \r and a \r\n pair each become one \n, while \r\r stays two breaks and a final break is
// kept.
TEST(BoxTextsTest, EveryLineEndIsOneBreakAndShortTextsStayAsTheyAre) {
    const std::pair<const char*, const char*> cases[] = {
        {"a\rb", "a\nb"},
        {"a\r\nb", "a\nb"},
        {"a\nb", "a\nb"},
        {"a\r\rb\n", "a\n\nb\n"},
        {"'0x' is not a valid integer value", "'0x' is not a valid integer value"},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(WithLineBreaks(text), lines) << text;
}

TEST(BoxTextsTest, ALongPathIsBrokenAfterItsSeparatorsIntoRunsTheBoxTakes) {
    const std::string folder = "Очень_длинное_имя_папки_игрока/";
    // The path mixes both separators with letters of two and three bytes. Each folder name is 31
    // characters but 57 bytes, so a limit counted in bytes would break it differently.
    const std::string path = "C:\\Users\\Игрок\\" + folder + folder + folder + "关卡\\Экран.ztx";
    const std::string text = "Cannot open file " + path;
    const std::string broken = WithLineBreaks(text);

    // Breaks may only be added: no character may be lost, replaced or moved.
    EXPECT_EQ(WithoutBreaks(broken), text);
    const std::vector<std::string> lines = LinesOf(broken);
    ASSERT_GT(lines.size(), 2u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Only the part after the last space is measured, which leaves the words before the path
        // out of the limit. Without a space, find_last_of gives npos, and adding 1 wraps to 0,
        // taking the whole line.
        const std::string run = lines[i].substr(lines[i].find_last_of(' ') + 1);
        EXPECT_LE(Characters(run), kBoxLineCharacters) << run;
        const bool last = i + 1 == lines.size();
        EXPECT_TRUE(last || run.ends_with('/') || run.ends_with('\\')) << run;
    }
}

TEST(BoxTextsTest, ARunWithNoSeparatorIsCutAtTheLimitBetweenCharacters) {
    // Twice the limit plus two characters gives two full lines and a rest of "xx".
    const std::string run = std::string(kBoxLineCharacters + 2, 'x') + std::string(kBoxLineCharacters, 'x');
    EXPECT_EQ(WithLineBreaks(run), std::string(kBoxLineCharacters, 'x') + '\n' +
                                       std::string(kBoxLineCharacters, 'x') + '\n' + "xx");
    std::string wide;
    // One character over the limit: the first line must hold all but the last three bytes, so the
    // cut falls between characters.
    for (int i = 0; i < kBoxLineCharacters + 1; ++i) wide += "关";
    EXPECT_EQ(LinesOf(WithLineBreaks(wide)),
              (std::vector<std::string>{wide.substr(0, wide.size() - 3), "关"}));
}

}  // namespace
}  // namespace ztx::frontend
