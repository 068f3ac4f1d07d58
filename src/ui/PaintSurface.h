// SPDX-License-Identifier: GPL-3.0-or-later
// A paint area the game draws into: a backing image of its own size, of which
// only the changed rectangles are shown again.
#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <functional>

#include "frontend/Image.h"
#include "frontend/TileSheet.h"

namespace ztx::ui {

class PaintSurface : public QWidget {
    Q_OBJECT
public:
    PaintSurface(const frontend::TileSheet& tiles, QSize size, QWidget* parent);

    // Fills left..right-1 x top..bottom-1 with black, clipped to the area.
    void FillRect(int left, int top, int right, int bottom);
    // Draws a tile with its transparent pixels left alone, clipped.
    void DrawTile(int x, int y, int tile);
    // Puts what was drawn since the last time on the screen at once. Drawing
    // only collects the changes: a scheduled repaint would wake the event
    // loop a second time for every ball step.
    void Present();

    // Mouse events in the area's own pixels; moves and the release keep coming
    // from a press until it ends, even outside the area.
    std::function<void(Qt::MouseButton, int, int)> onPress;
    std::function<void(int, int)> onMove;
    std::function<void(int, int)> onRelease;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const frontend::TileSheet& tiles_;
    frontend::Image pixels_;  // what the game drew, as every front end draws it
    QImage shown_;            // a view of the same pixels, for painting
    QRegion drawn_;           // changed since the last Present
};

}  // namespace ztx::ui
