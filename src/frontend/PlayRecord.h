// SPDX-License-Identifier: GPL-3.0-or-later
// What the game did, as lines of text: the boxes, errors and cues in the
// words `ztx sim` prints, and the cabinet's pixels as a hash at the moment a
// box opens. The scenario tests run one list of player steps on every front
// end and compare these records, so each window keeps one when asked.
#pragma once

#include <functional>
#include <string>

#include "board/Platform.h"

namespace ztx::frontend {

class Cabinet;

std::string OutcomeLine(PlayOutcome outcome);
std::string ErrorLine(const std::string& text);
std::string CueLine(Cue cue);
// "cabinet " and a hash of the window's pixels but the timer label's: how
// far the clock got depends on how two real timers met, not on the game.
std::string CabinetLine(Cabinet& cabinet);

// Where a window's record goes: by default the file that the environment's
// ZTX_RECORD names, each line appended at once so a killed program loses
// none; nowhere when it is unset. A front end with no environment sets its
// own.
using RecordSink = std::function<void(const std::string& line)>;
void SetRecordSink(RecordSink sink);
bool Recording();
// Writes the line to the record, if one is kept.
void Record(const std::string& line);

}  // namespace ztx::frontend
