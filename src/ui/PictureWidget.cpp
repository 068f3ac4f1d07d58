// SPDX-License-Identifier: GPL-3.0-or-later
// A picture on the window, unscaled or stretched, never smoothed.
#include "ui/PictureWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace ztx::ui {

// Paints a picture that is either handed over at once or fetched by a loader at the first paint,
// dropped on hiding and fetched again at the next paint. A left press is remembered until the
// release, which decides whether onClick runs; without onClick both events are left to the parent.
PictureWidget::PictureWidget(QImage picture, Fit fit, QWidget* parent)
    : QWidget(parent), picture_(std::move(picture)), fit_(fit) {}

PictureWidget::PictureWidget(std::function<QImage()> loadPicture, Fit fit, QWidget* parent)
    : QWidget(parent), loadPicture_(std::move(loadPicture)), fit_(fit) {}

void PictureWidget::paintEvent(QPaintEvent*) {
    if (picture_.isNull() && loadPicture_) picture_ = loadPicture_();
    QPainter painter(this);
    if (fit_ == Fit::Stretched) {
        painter.drawImage(rect(), picture_);
    } else {
        painter.drawImage(QPoint(0, 0), picture_);
    }
}

void PictureWidget::ClearOutside(const QRegion& area) {
    // A palette picture with a clear entry keeps its palette and takes that
    // entry; any other is given an alpha channel.
    const QList<QRgb> palette = picture_.colorTable();
    const auto clear =
        std::find_if(palette.begin(), palette.end(), [](QRgb entry) { return qAlpha(entry) == 0; });
    // setPixel takes a palette index for a palette picture and a colour otherwise: a clear entry
    // at index 3 writes 3, while 0 in the converted format is fully transparent.
    uint clearPixel = 0;
    if (clear != palette.end()) {
        clearPixel = static_cast<uint>(clear - palette.begin());
    } else {
        picture_ = picture_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    // For a 100 by 50 picture and an area covering its left 60 columns, this clears columns 60 to
    // 99.
    for (const QRect& rect : QRegion(picture_.rect()) - area) {
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x) picture_.setPixel(x, y, clearPixel);
    }
}

void PictureWidget::hideEvent(QHideEvent*) {
    // Without a loader the picture could not be fetched again, so it stays.
    if (loadPicture_) picture_ = QImage();
}

void PictureWidget::mousePressEvent(QMouseEvent* event) {
    if (!onClick) {
        event->ignore();
        return;
    }
    pressed_ = event->button() == Qt::LeftButton;
}

void PictureWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (!onClick) {
        event->ignore();
        return;
    }
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // The release of any button ends the press, and the state is reset before the handler runs.
    pressed_ = false;
    if (click) onClick();
}

}  // namespace ztx::ui
