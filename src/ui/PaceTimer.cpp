// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt timer that wakes the shared pacers.
#include "ui/PaceTimer.h"

#include <algorithm>

namespace ztx::ui {

PaceTimer::PaceTimer(std::function<void(TimerId)> onTick, QObject* parent)
    : QObject(parent), onTick_(std::move(onTick)), pacers_([this] { return clock_.elapsed(); }) {
    clock_.start();
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &PaceTimer::Wake);
    // Set before a tick runs, so that a box the tick opens does not stop the
    // other timers.
    pacers_.OnChange([this](TimerId) { Arm(); });
}

void PaceTimer::Arm() {
    const std::optional<frontend::DueTick> next = pacers_.NextDue();
    if (!next) {
        timer_.stop();
        return;
    }
    timer_.start(static_cast<int>(std::max<qint64>(0, next->at - clock_.elapsed())));
}

void PaceTimer::Wake() {
    pacers_.RunDue(onTick_);
    Arm();
}

}  // namespace ztx::ui
