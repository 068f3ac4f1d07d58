// SPDX-License-Identifier: GPL-3.0-or-later
// The painted window on the screen: the shared cabinet's picture, of which
// only the repainted parts are copied again, pixel for pixel, and the mouse
// handed to the shared pointer rules in the picture's pixels.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "frontend/Cabinet.h"
#include "frontend/WindowPointer.h"

namespace ztx::ui {

class CabinetView : public QWidget {
    Q_OBJECT
public:
    CabinetView(frontend::Cabinet& cabinet, QWidget* parent);

    // Where the mouse goes; set once the game exists.
    void SetPointer(frontend::WindowPointer& pointer) { pointer_ = &pointer; }
    // Runs once the first frame is painted.
    std::function<void()> onFirstFrame;
    // Puts what the cabinet repainted since the last time on the screen at
    // once: a scheduled repaint would wake the event loop a second time for
    // every ball step.
    void Present();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    frontend::Cabinet& cabinet_;
    QImage shown_;  // a view of the cabinet's own pixels, not a copy
    frontend::WindowPointer* pointer_ = nullptr;
};

}  // namespace ztx::ui
