// SPDX-License-Identifier: GPL-3.0-or-later
// A platform without a window: boxes are answered with OK at once and told
// as events, a file dialog is noted and answered with a path given beforehand
// once its handler has ended, random draws come from a
// list and then from a seeded generator, and timers run on virtual time.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "VirtualTimers.h"
#include "board/Platform.h"
#include "board/PlayerTexts.h"
#include "frontend/Chance.h"

namespace ztx::sim {

// Stops a whole run (not a handler): the script asked for something the
// game cannot give, such as a random value out of range.
class SimAbort : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SimPlatform : public Platform {
public:
    // Events ("sound Energy", "message \"...\"") go to `events`, or nowhere.
    SimPlatform(std::string home, std::ostream* events) : home_(std::move(home)), events_(events) {}

    VirtualTimers& timers() { return timers_; }

    // The random draws: these values first, then the seeded generator.
    void SetRandomValues(std::deque<int> values) { randomValues_ = std::move(values); }
    void SetSeed(std::uint32_t seed) { chance_.Seed(seed); }

    // What the next file dialog is typed; none cancels it.
    void SetDialogAnswer(std::optional<std::string> typed) { dialogAnswer_ = std::move(typed); }
    // The path the file dialog a handler asked for answers, used up; none
    // when no dialog was asked for.
    std::optional<std::optional<std::string>> TakeDialogAnswer();

    const std::string& Label(LabelId label) const { return labels_[static_cast<int>(label)]; }
    PanelId Panel() const { return panel_; }

    void FillRect(Surface, int, int, int, int) override {}
    void DrawTile(Surface, int, int, int) override {}
    void SetLabel(LabelId label, const std::string& text) override;
    void SwitchTimer(TimerId timer, bool enabled, int intervalMs) override;
    void ShowPanel(PanelId panel) override { panel_ = panel; }
    void SetTitleHeight(int) override {}
    void ShowGlint(int) override {}
    void ShowOutcome(PlayOutcome outcome) override;
    void ShowError(const std::string& text) override;
    void AskPath(FileDialogKind, const FileDialogRequest& request) override { asked_ = request; }
    void PlaySound(Cue cue) override;
    int Random(int n) override;
    void SeedRandomFromTime() override {}
    std::string CurrentDirectory() override { return home_; }

private:
    std::string home_;
    std::ostream* events_;
    VirtualTimers timers_;
    std::string labels_[4] = {std::string(kLabelStartTexts[0]), std::string(kLabelStartTexts[1]),
                              std::string(kLabelStartTexts[2]), std::string(kLabelStartTexts[3])};
    PanelId panel_ = PanelId::Title;
    std::optional<std::string> dialogAnswer_;
    std::optional<FileDialogRequest> asked_;
    std::deque<int> randomValues_;
    std::uint64_t draws_ = 0;
    frontend::Chance chance_{0};
};

}  // namespace ztx::sim
