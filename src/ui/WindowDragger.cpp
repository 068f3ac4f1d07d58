// Moves a window by dragging one of its widgets.
#include "ui/WindowDragger.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace ztx::ui {

WindowDragger::WindowDragger(QWidget* handle) : QObject(handle), handle_(handle) {
    handle->installEventFilter(this);
}

bool WindowDragger::eventFilter(QObject*, QEvent* event) {
    QWidget* window = handle_->window();
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* press = static_cast<QMouseEvent*>(event);
            // Wayland allows no other way; X11 window managers mostly oblige.
            QWindow* handle = window->windowHandle();
            if (press->button() == Qt::LeftButton && handle && handle->startSystemMove()) return true;
            dragOffset_ = press->globalPosition().toPoint() - window->pos();
            dragging_ = true;
            return true;
        }
        case QEvent::MouseMove:
            if (!dragging_) return false;
            window->move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - dragOffset_);
            return true;
        case QEvent::MouseButtonRelease:
            dragging_ = false;
            return true;
        default:
            return false;
    }
}

}  // namespace ztx::ui
