// SPDX-License-Identifier: GPL-3.0-or-later
// Timer state: kept by the game, mirrored by the platform's real timers.
#include "board/Game.h"

namespace ztx {

void Game::OnTick(TimerId timer) {
    switch (timer) {
        case TimerId::Ball: OnBallTick(); break;
        case TimerId::Clock: OnClockTick(); break;
        case TimerId::TitleReveal: OnTitleRevealTick(); break;
        case TimerId::Glint: OnGlintTick(); break;
    }
}

void Game::SetTimerEnabled(TimerId timer, bool enabled) {
    TimerState& t = timers_[Index(timer)];
    if (t.enabled == enabled) return;  // enabling a running timer changes nothing
    t.enabled = enabled;
    platform_->SwitchTimer(timer, t.enabled, t.interval);
}

void Game::SetTimerInterval(TimerId timer, int intervalMs) {
    TimerState& t = timers_[Index(timer)];
    if (t.interval == intervalMs) return;
    t.interval = intervalMs;
    platform_->SwitchTimer(timer, t.enabled, t.interval);
}

void Game::EnablePlayTimers() {
    SetTimerEnabled(TimerId::Ball, true);
    SetTimerEnabled(TimerId::Clock, true);
}

void Game::DisablePlayTimers() {
    SetTimerEnabled(TimerId::Ball, false);
    SetTimerEnabled(TimerId::Clock, false);
}

}  // namespace ztx
