// SPDX-License-Identifier: GPL-3.0-or-later
// The platform interface on a desktop.
#include "frontend/DesktopPlatform.h"

#include <utility>

namespace ztx::frontend {

DesktopPlatform::DesktopPlatform(Cabinet& cabinet, DesktopParts parts)
    : RasterPlatform(cabinet, parts.timers, parts.sound, std::move(parts.applicationTitle)),
      present_(std::move(parts.present)) {}

// A box holds up the handler that opens it: what the handler drew so far is
// put on the screen first.
void DesktopPlatform::ShowOutcome(PlayOutcome outcome) {
    present_();
    RecordBox(OutcomeLine(outcome));
    OpenMessageBox(OutcomeBoxTexts(outcome, ApplicationTitle()));
}

void DesktopPlatform::ShowError(const std::string& text) {
    present_();
    RecordBox(ErrorLine(text));
    OpenErrorBox(text);
}

}  // namespace ztx::frontend
