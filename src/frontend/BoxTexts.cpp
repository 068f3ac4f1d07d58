// SPDX-License-Identifier: GPL-3.0-or-later
// The message boxes' captions and line breaks.
#include "frontend/BoxTexts.h"

#include <algorithm>

#include "board/PlayerTexts.h"

namespace ztx::frontend {

namespace {

// Counts characters, not bytes, and never cuts inside one: UTF-8's
// continuation bytes are 10xxxxxx.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// A run without spaces, on lines of at most kBoxLineCharacters characters.
void AppendBrokenRun(std::string_view run, std::string& lines) {
    // Each pass moves one line from the front of the run to the output, until the rest fits.
    for (;;) {
        std::size_t end = 0;
        std::size_t afterSeparator = 0;
        for (int characters = 0; end < run.size(); ++end) {
            // Stops on the first byte of the character after the last one that fits, so
            // continuation bytes stay with their character.
            if (StartsCharacter(run[end]) && characters++ == kBoxLineCharacters) break;
            if (IsSeparator(run[end])) afterSeparator = end + 1;
        }
        if (end == run.size()) {
            lines += run;
            return;
        }
        // With separators at indexes 10 and 30 in a run of 60 one-byte characters, the cut is 31
        // and the remaining 29 fit on the next line. The cut is at least 1, so the loop ends.
        const std::size_t cut = afterSeparator > 0 ? afterSeparator : end;
        lines += run.substr(0, cut);
        lines += '\n';
        run.remove_prefix(cut);
    }
}

}  // namespace

BoxTexts OutcomeBoxTexts(PlayOutcome outcome, std::string_view applicationTitle) {
    const OutcomeBox box = OutcomeText(outcome);
    return {std::string(box.caption.empty() ? applicationTitle : box.caption), WithLineBreaks(box.text)};
}

BoxTexts ErrorBoxTexts(std::string_view text, std::string_view applicationTitle) {
    return {std::string(applicationTitle), WithLineBreaks(text)};
}

std::string WithLineBreaks(std::string_view text) {
    std::string lines;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines += '\n';
            // CR LF is consumed as a pair, or it would give two line breaks.
            i += c == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
        } else if (c == ' ') {
            lines += c;
            ++i;
        } else {
            // The last run has no delimiter after it; min turns the npos result into the text's
            // length.
            const std::size_t end = std::min(text.find_first_of(" \r\n", i), text.size());
            AppendBrokenRun(text.substr(i, end - i), lines);
            i = end;
        }
    }
    return lines;
}

}  // namespace ztx::frontend
