// SPDX-License-Identifier: GPL-3.0-or-later
// A platform that does nothing, answers every box at once and draws chance
// from a fast fixed generator: for benchmarks and fuzzing, where only the
// game's own work matters.
#pragma once

#include <cstdint>

#include "board/Platform.h"

namespace ztx {

class NullPlatform : public Platform {
public:
    void FillRect(Surface, int, int, int, int) override {}
    void DrawTile(Surface, int, int, int) override {}
    void SetLabel(LabelId, const std::string&) override {}
    void SwitchTimer(TimerId, bool, int) override {}
    void ShowPanel(PanelId) override {}
    void SetTitleHeight(int) override {}
    void ShowGlint(int) override {}
    void ShowOutcome(PlayOutcome) override {}
    void ShowError(const std::string&) override {}
    void AskPath(FileDialogKind, const FileDialogRequest&) override {}
    void PlaySound(Cue) override {}
    int Random(int n) override {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<int>(state_ % static_cast<std::uint64_t>(n));
    }
    void SeedRandomFromTime() override {}
    std::string CurrentDirectory() override { return "/nonexistent"; }

private:
    std::uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

}  // namespace ztx
