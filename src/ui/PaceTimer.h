// SPDX-License-Identifier: GPL-3.0-or-later
// The game's four timers in the Qt window: the shared pacers, woken by one
// Qt timer when the tick due first comes. Qt's modal loops (a popup menu, a
// file dialog, a box) dispatch it too, so the timers that are not held tick
// on while one is open.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

#include "frontend/Pacers.h"

namespace ztx::ui {

class PaceTimer : public QObject {
    Q_OBJECT
public:
    explicit PaceTimer(std::function<void(TimerId)> onTick, QObject* parent = nullptr);

    frontend::Pacers& Pacers() { return pacers_; }
    // Whether a wake is set: some timer runs.
    bool Armed() const { return timer_.isActive(); }

private:
    void Arm();
    void Wake();

    std::function<void(TimerId)> onTick_;
    QTimer timer_;
    QElapsedTimer clock_;
    frontend::Pacers pacers_;
};

}  // namespace ztx::ui
