// SPDX-License-Identifier: GPL-3.0-or-later
// Moves a window by dragging one of its widgets.
#include "ui/WindowDragger.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace ztx::ui {

bool WindowDragger::AskWindowSystem(Qt::MouseButton button) {
    // Wayland moves a window only itself, whatever the button. An X11 window
    // manager mostly obliges for the left button only; the right one drags
    // by moving the window here.
    return button == Qt::LeftButton || QGuiApplication::platformName() == QLatin1String("wayland");
}

WindowDragger::WindowDragger(QWidget* handle) : QObject(handle), handle_(handle) {
    handle->installEventFilter(this);
}

bool WindowDragger::eventFilter(QObject*, QEvent* event) {
    QWidget* window = handle_->window();
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* press = static_cast<QMouseEvent*>(event);
            if (AskWindowSystem(press->button())) {
                QWindow* handle = window->windowHandle();
                if (handle && handle->startSystemMove()) return true;
            }
            dragOffset_ = press->globalPosition().toPoint() - window->pos();
            dragging_ = true;
            return true;
        }
        case QEvent::MouseMove:
            if (!dragging_) return false;
            window->move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - dragOffset_);
            return true;
        case QEvent::MouseButtonRelease: dragging_ = false; return true;
        default: return false;
    }
}

}  // namespace ztx::ui
