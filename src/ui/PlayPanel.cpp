// SPDX-License-Identifier: GPL-3.0-or-later
// The play panel: pictures, board, palette and status labels.
#include "ui/PlayPanel.h"

#include "board/CellCodes.h"
#include "board/PlayerTexts.h"
#include "frontend/Layout.h"
#include "ui/PaintSurface.h"
#include "ui/PictureWidget.h"
#include "ui/QtGeometry.h"
#include "ui/TextLabel.h"
#include "ui/UiStyle.h"

namespace ztx::ui {

PlayPanel::PlayPanel(QWidget* parent) : QWidget(parent) {
    SetBackground(this, Qt::black);
    // Created bottom to top: later siblings lie over earlier ones.
    // Decoded when play shows them and let go while the title screen is up.
    auto* header = new PictureWidget([] { return LoadPicture(QStringLiteral("header.png"), kBlack); },
                                     PictureWidget::Fit::Stretched, this);
    header->setGeometry(ToQRect(frontend::kHeaderPicture));
    auto* frame = new PictureWidget([] { return LoadPicture(QStringLiteral("frame.png")); },
                                    PictureWidget::Fit::Unscaled, this);
    frame->setGeometry(ToQRect(frontend::kFramePicture));
    board_ = new PaintSurface(tiles_, ToQSize({frontend::kBoard.width, frontend::kBoard.height}), this);
    board_->move(ToQPoint(frontend::kBoard.TopLeft()));
    palette_ = new PaintSurface(tiles_, ToQSize({frontend::kPalette.width, frontend::kPalette.height}), this);
    palette_->move(ToQPoint(frontend::kPalette.TopLeft()));
    for (const LabelId id : {LabelId::Lives, LabelId::Timer, LabelId::Energy, LabelId::Score})
        labels_[static_cast<int>(id)] = MakeLabel(id, ToQRect(frontend::LabelRect(id)));
}

void PlayPanel::Present() const {
    board_->Present();
    palette_->Present();
}

TextLabel* PlayPanel::MakeLabel(LabelId id, const QRect& geometry) {
    // White on the panel's black, in doubled pixels for a bold, large line.
    const std::string_view text = kLabelStartTexts[static_cast<int>(id)];
    auto* label = new TextLabel(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())),
                                QColor::fromRgba(frontend::kLabelInk), frontend::kLargeTextScale, this);
    SetBackground(label, Qt::black);
    label->setGeometry(geometry);
    return label;
}

}  // namespace ztx::ui
