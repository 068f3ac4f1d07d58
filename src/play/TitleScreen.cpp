// The title screen: the picture revealed row by row, then the glints, and
// the start-screen and difficulty choices.
#include "board/Game.h"

namespace ztx {
namespace {

constexpr int kRevealStep = 10;
constexpr int kRevealed = 380;

}  // namespace

void Game::LoadingTimerTimer() {
    TitleHeight += kRevealStep;
    platform_->SetTitleHeight(TitleHeight);
    if (TitleHeight < kRevealed) return;
    SetTimerEnabled(TimerId::Loading, false);
    SetTimerEnabled(TimerId::Reflect, true);
}

// The word shows mirrored, upside down, turned half round, upright, then as
// the title picture itself shows it.
void Game::ReflectTimerTimer() {
    static constexpr int kGlintOfStep[] = {1, 3, 2, 4};
    platform_->ShowGlint(0);
    if (ReflectTag >= 0 && ReflectTag < 4) platform_->ShowGlint(kGlintOfStep[ReflectTag]);
    if (ReflectTag == 4) ReflectTag = -1;
    ++ReflectTag;
}

void Game::AClick(char letter) { StartLetter = letter; }

void Game::EasyClick(Difficulty level) { Level = level; }

}  // namespace ztx
