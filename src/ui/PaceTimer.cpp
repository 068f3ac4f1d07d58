// SPDX-License-Identifier: GPL-3.0-or-later
// A Qt timer ticking when the shared pacing says.
#include "ui/PaceTimer.h"

#include <algorithm>

namespace ztx::ui {

PaceTimer::PaceTimer(std::function<void()> onTick, QObject* parent)
    : QObject(parent), onTick_(std::move(onTick)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &PaceTimer::Tick);
    clock_.start();
}

void PaceTimer::Switch(bool enabled, int intervalMs) {
    pacer_.Switch(enabled, intervalMs, clock_.elapsed());
    Arm();
}

void PaceTimer::Hold() {
    pacer_.Hold();
    Arm();
}

void PaceTimer::Release() {
    pacer_.Release(clock_.elapsed());
    Arm();
}

void PaceTimer::Arm() {
    const std::optional<frontend::Millis> due = pacer_.DueAt();
    if (!due) {
        timer_.stop();
        return;
    }
    timer_.start(static_cast<int>(std::max<qint64>(0, *due - clock_.elapsed())));
}

void PaceTimer::Tick() {
    pacer_.Ticked(clock_.elapsed());
    Arm();
    onTick_();
}

}  // namespace ztx::ui
