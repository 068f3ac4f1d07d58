// SPDX-License-Identifier: GPL-3.0-or-later
// The platform interface on a web page.
#include "web/WebPlatform.h"

#include <utility>

namespace ztx::web {

WebPlatform::WebPlatform(frontend::Cabinet& cabinet, Page& page, frontend::Pacers& timers,
                         sound::GameSounds& sounds, std::string applicationTitle, ScreenFolders screens)
    : RasterPlatform(cabinet, timers, sounds, std::move(applicationTitle)),
      page_(page),
      screens_(std::move(screens)) {}

void WebPlatform::ShowOutcome(PlayOutcome outcome) {
    RecordBox(frontend::OutcomeLine(outcome));
    OpenBox(frontend::OutcomeBoxTexts(outcome, ApplicationTitle()), std::nullopt);
}

void WebPlatform::ShowError(const std::string& text) {
    RecordBox(frontend::ErrorLine(text));
    ++errorsRaised_;
    if (errorBoxes_.Opens(text)) OpenBox(frontend::ErrorBoxTexts(text, ApplicationTitle()), text);
}

// On the desktop a box stops the handler until it closes, with both play
// timers off. Here the handler runs on at once, so the timers are held and
// its later drawing waits behind the box.
void WebPlatform::OpenBox(const frontend::BoxTexts& box, std::optional<std::string> error) {
    if (!BoxOpen()) {
        Present();
        timers().HoldAll();
    }
    page_.OpenBox(box.caption, box.message, error.has_value());
    boxes_.push_back(std::move(error));
}

void WebPlatform::BoxClosed() {
    if (!BoxOpen()) return;
    if (const std::optional<std::string>& error = boxes_.front()) errorBoxes_.Closed(*error);
    boxes_.pop_front();
    if (BoxOpen()) return;
    timers().ReleaseAll();
    Present();
}

void WebPlatform::Present() {
    if (BoxOpen()) return;
    for (const frontend::Rect& area : cabinet().TakeRepainted()) page_.Present(cabinet().Frame(), area);
}

}  // namespace ztx::web
