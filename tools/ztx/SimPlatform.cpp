// SPDX-License-Identifier: GPL-3.0-or-later
// The scripted platform's answers and events.
#include "SimPlatform.h"

#include <utility>

#include "frontend/PlayRecord.h"

namespace ztx::sim {

// Stands in for the window during a scripted run: labels and timers are stored for later queries,
// while outcomes, errors and sounds become event lines. Dialogs and chance draws are answered from
// values set beforehand.
void SimPlatform::SetLabel(LabelId label, const std::string& text) {
    labels_[static_cast<int>(label)] = text;
}

void SimPlatform::SwitchTimer(TimerId timer, bool enabled, int intervalMs) {
    timers_.Switch(timer, enabled, intervalMs);
}

void SimPlatform::ShowOutcome(PlayOutcome outcome) {
    if (events_) *events_ << frontend::OutcomeLine(outcome) << '\n';
}

void SimPlatform::ShowError(const std::string& text) {
    if (events_) *events_ << frontend::ErrorLine(text) << '\n';
}

void SimPlatform::PlaySound(Cue cue) {
    if (events_) *events_ << frontend::CueLine(cue) << '\n';
}

// The typed name is taken from the dialog's folder unless it is absolute, and
// gets the default extension when its last part has none.
std::optional<std::optional<std::string>> SimPlatform::TakeDialogAnswer() {
    // Taking the request clears it, so a dialog is answered once. The outer optional tells whether
    // one was asked for, the inner one whether it was cancelled.
    const std::optional<FileDialogRequest> request = std::exchange(asked_, std::nullopt);
    if (!request) return std::nullopt;
    const std::optional<std::string> typed = std::exchange(dialogAnswer_, std::nullopt);
    if (!typed || typed->empty()) return std::optional<std::string>();
    // With folder `/x/Levels` and default extension `ztx`, `B` gives `/x/Levels/B.ztx`.
    std::string path = typed->front() == '/' ? *typed : request->initialDir + "/" + *typed;
    const std::size_t slash = path.find_last_of('/');
    const std::string name = path.substr(slash + 1);
    if (name.find('.') == std::string::npos && !request->defaultExt.empty())
        path += "." + request->defaultExt;
    return path;
}

int SimPlatform::Random(int n) {
    // Counted before the range check and for generated draws too, so the abort message numbers
    // draws from 1.
    ++draws_;
    if (randomValues_.empty()) return chance_.Uniform(n);
    const int value = randomValues_.front();
    randomValues_.pop_front();
    // For n = 3 the list may give 0, 1 or 2.
    if (value < 0 || value >= n)
        throw SimAbort("random draw " + std::to_string(draws_) + " needs a value from 0 to " +
                       std::to_string(n - 1) + ", the list gives " + std::to_string(value));
    return value;
}

}  // namespace ztx::sim
