// SPDX-License-Identifier: GPL-3.0-or-later
// A picture on the window: drawn unscaled from its top-left corner (clipped
// by the widget's size) or stretched to it, never smoothed.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace ztx::ui {

class PictureWidget : public QWidget {
    Q_OBJECT
public:
    enum class Fit { Unscaled, Stretched };

    PictureWidget(QImage picture, Fit fit, QWidget* parent);
    // Decodes the picture when it is drawn and lets it go while hidden: for
    // pictures of a panel that is not always shown.
    PictureWidget(std::function<QImage()> loadPicture, Fit fit, QWidget* parent);

    // Makes the picture's pixels outside `area` (in the widget's coordinates)
    // transparent.
    void ClearOutside(const QRegion& area);

    // Runs on a click: a left press and its release over the picture.
    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    std::function<QImage()> loadPicture_;
    Fit fit_;
    bool pressed_ = false;
};

}  // namespace ztx::ui
