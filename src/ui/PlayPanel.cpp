// SPDX-License-Identifier: GPL-3.0-or-later
// The play panel: pictures, board, palette and status labels.
#include "ui/PlayPanel.h"

#include "board/CellCodes.h"
#include "board/PlayerTexts.h"
#include "ui/PaintSurface.h"
#include "ui/PictureWidget.h"
#include "ui/TextLabel.h"
#include "ui/UiStyle.h"

namespace ztx::ui {

PlayPanel::PlayPanel(QWidget* parent) : QWidget(parent) {
    SetBackground(this, Qt::black);
    // Created bottom to top: later siblings lie over earlier ones.
    // Decoded when play shows them and let go while the title screen is up.
    auto* header = new PictureWidget([] { return LoadPicture(QStringLiteral("header.png"), kBlack); },
                                     PictureWidget::Fit::Stretched, this);
    header->setGeometry(8, 4, 517, 85);
    auto* frame = new PictureWidget([] { return LoadPicture(QStringLiteral("frame.png")); },
                                    PictureWidget::Fit::Unscaled, this);
    frame->setGeometry(0, 84, 536, 334);
    board_ = new PaintSurface(tiles_, QSize(kBoardWidth, kBoardHeight), this);
    board_->move(28, 106);
    palette_ = new PaintSurface(tiles_, QSize(317, 37), this);
    palette_->move(12, 52);
    labels_[static_cast<int>(LabelId::Lives)] = MakeLabel(LabelId::Lives, QRect(288, 28, 69, 24));
    labels_[static_cast<int>(LabelId::Timer)] = MakeLabel(LabelId::Timer, QRect(208, 28, 69, 24));
    labels_[static_cast<int>(LabelId::Energy)] = MakeLabel(LabelId::Energy, QRect(108, 28, 69, 24));
    labels_[static_cast<int>(LabelId::Score)] = MakeLabel(LabelId::Score, QRect(24, 28, 69, 24));
}

void PlayPanel::Present() const {
    board_->Present();
    palette_->Present();
}

TextLabel* PlayPanel::MakeLabel(LabelId id, const QRect& geometry) {
    // White on the panel's black, in doubled pixels for a bold, large line.
    const std::string_view text = kLabelStartTexts[static_cast<int>(id)];
    auto* label = new TextLabel(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())),
                                Qt::white, 2, this);
    SetBackground(label, Qt::black);
    label->setGeometry(geometry);
    return label;
}

}  // namespace ztx::ui
