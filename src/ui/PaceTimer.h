// SPDX-License-Identifier: GPL-3.0-or-later
// A timer whose ticks come at least its interval apart: a late tick is not
// made up, enabling it starts its measure afresh, and it can be held still
// (a popup menu or a file dialog holds the ball) without losing its setting.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

namespace ztx::ui {

class PaceTimer : public QObject {
    Q_OBJECT
public:
    explicit PaceTimer(std::function<void()> onTick, QObject* parent = nullptr);

    void Switch(bool enabled, int intervalMs);
    // Holds are counted; the last release starts a fresh measure.
    void Hold();
    void Release();

    bool Enabled() const { return enabled_; }
    bool Running() const { return timer_.isActive(); }
    int Interval() const { return interval_; }

private:
    void Arm();
    void Tick();

    std::function<void()> onTick_;
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 measureStart_ = 0;
    bool enabled_ = false;
    int interval_ = 0;
    int holds_ = 0;
};

}  // namespace ztx::ui
