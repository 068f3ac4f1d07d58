// SPDX-License-Identifier: GPL-3.0-or-later
// A Qt timer that ticks when the shared pacing says: at least its interval
// apart, a late tick not made up, a fresh measure when switched on, and held
// still (a popup menu or a file dialog holds the ball) without losing its
// setting.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

#include "frontend/Pacer.h"

namespace ztx::ui {

class PaceTimer : public QObject {
    Q_OBJECT
public:
    explicit PaceTimer(std::function<void()> onTick, QObject* parent = nullptr);

    void Switch(bool enabled, int intervalMs);
    // Holds are counted; the last release starts a fresh measure.
    void Hold();
    void Release();

    bool Enabled() const { return pacer_.Enabled(); }
    bool Running() const { return timer_.isActive(); }
    int Interval() const { return pacer_.Interval(); }

private:
    void Arm();
    void Tick();

    std::function<void()> onTick_;
    QTimer timer_;
    QElapsedTimer clock_;
    frontend::Pacer pacer_;
};

}  // namespace ztx::ui
