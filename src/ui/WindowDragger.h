// SPDX-License-Identifier: GPL-3.0-or-later
// Moves a window by dragging one of its widgets. The window system is asked
// to do it first; where it declines, the window follows the cursor so that the
// pressed point stays under it.
#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

namespace ztx::ui {

class WindowDragger : public QObject {
    Q_OBJECT
public:
    // Drags `handle`'s window; the dragger belongs to `handle`.
    explicit WindowDragger(QWidget* handle);

    // Whether a drag with this button is handed to the window system.
    static bool AskWindowSystem(Qt::MouseButton button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* handle_;
    bool dragging_ = false;
    QPoint dragOffset_;  // the press point, from the window's top-left corner
};

}  // namespace ztx::ui
