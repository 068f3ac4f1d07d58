// SPDX-License-Identifier: GPL-3.0-or-later
// With the tick log built in (ZTX_TICK_LOG), each ball tick of a window
// writes a line, for measuring the real program's pace in bench/.
#pragma once

#include "board/Platform.h"

namespace ztx::frontend {

// Writes the line when `timer` is the ball's; does nothing otherwise, or
// when the log is not built in.
void LogTick(TimerId timer);

}  // namespace ztx::frontend
