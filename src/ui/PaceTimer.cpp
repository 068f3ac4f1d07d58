// SPDX-License-Identifier: GPL-3.0-or-later
// A timer whose ticks come at least its interval apart.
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
    if (enabled && !enabled_) measureStart_ = clock_.elapsed();
    enabled_ = enabled;
    interval_ = std::max(1, intervalMs);  // a zero interval would spin
    Arm();
}

void PaceTimer::Hold() {
    ++holds_;
    Arm();
}

void PaceTimer::Release() {
    if (holds_ == 0) return;
    if (--holds_ == 0) measureStart_ = clock_.elapsed();
    Arm();
}

void PaceTimer::Arm() {
    if (!enabled_ || holds_ > 0) {
        timer_.stop();
        return;
    }
    // A new interval counts from the last tick, never from now.
    const qint64 due = measureStart_ + interval_ - clock_.elapsed();
    timer_.start(static_cast<int>(std::max<qint64>(0, due)));
}

void PaceTimer::Tick() {
    measureStart_ = clock_.elapsed();
    Arm();
    onTick_();
}

}  // namespace ztx::ui
