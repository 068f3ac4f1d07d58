// SPDX-License-Identifier: GPL-3.0-or-later
// The platform interface on a web page.
#include "web/WebPlatform.h"

namespace ztx::web {

WebPlatform::WebPlatform(frontend::Cabinet& cabinet, Page& page, frontend::Pacers& timers,
                         sound::GameSounds& sounds, std::string applicationTitle, ScreenFolders screens)
    : RasterPlatform(cabinet),
      page_(page),
      timers_(timers),
      sounds_(sounds),
      applicationTitle_(std::move(applicationTitle)),
      screens_(std::move(screens)) {}

void WebPlatform::SwitchTimer(TimerId timer, bool enabled, int intervalMs) {
    timers_.Switch(timer, enabled, intervalMs);
}

void WebPlatform::ShowOutcome(PlayOutcome outcome) {
    RecordBox(frontend::OutcomeLine(outcome));
    OpenBox(frontend::OutcomeBoxTexts(outcome, applicationTitle_), false);
}

void WebPlatform::ShowError(const std::string& text) {
    RecordBox(frontend::ErrorLine(text));
    ++errorsShown_;
    OpenBox(frontend::ErrorBoxTexts(text, applicationTitle_), true);
}

// On the desktop a box stops the handler until it closes, with both play
// timers off. Here the handler runs on at once, so the timers are held and
// its later drawing waits behind the box.
void WebPlatform::OpenBox(const frontend::BoxTexts& box, bool error) {
    if (!BoxOpen()) {
        Present();
        timers_.HoldAll();
    }
    ++boxesOpen_;
    page_.OpenBox(box.caption, box.message, error);
}

void WebPlatform::BoxClosed() {
    if (boxesOpen_ == 0) return;
    if (--boxesOpen_ > 0) return;
    timers_.ReleaseAll();
    Present();
}

void WebPlatform::Present() {
    if (BoxOpen()) return;
    for (const frontend::Rect& area : cabinet().TakeRepainted()) page_.Present(cabinet().Frame(), area);
}

void WebPlatform::PlaySound(Cue cue) {
    frontend::Record(frontend::CueLine(cue));
    sounds_.Play(cue);
}

}  // namespace ztx::web
