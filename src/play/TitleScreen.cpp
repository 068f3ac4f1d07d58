// SPDX-License-Identifier: GPL-3.0-or-later
// The title screen: the picture revealed row by row, then the glints, and
// the start-screen and difficulty choices.
#include "board/Game.h"

namespace ztx {
namespace {

constexpr int kRevealStep = 10;

}  // namespace

void Game::OnTitleRevealTick() {
    TitleHeight += kRevealStep;
    platform_->SetTitleHeight(TitleHeight);
    if (TitleHeight < kTitleRows) return;
    SetTimerEnabled(TimerId::TitleReveal, false);
    SetTimerEnabled(TimerId::Glint, true);
}

// The word shows mirrored, upside down, turned half round, upright, then as
// the title picture itself shows it.
void Game::OnGlintTick() {
    static constexpr int kGlintOfStep[] = {1, 3, 2, 4};
    platform_->ShowGlint(0);
    if (GlintStep >= 0 && GlintStep < 4) platform_->ShowGlint(kGlintOfStep[GlintStep]);
    if (GlintStep == 4) GlintStep = -1;
    ++GlintStep;
}

void Game::ChooseStartScreen(char letter) { StartLetter = letter; }

void Game::ChooseDifficulty(Difficulty difficulty) { ChosenDifficulty = difficulty; }

}  // namespace ztx
