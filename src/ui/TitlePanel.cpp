// SPDX-License-Identifier: GPL-3.0-or-later
// The title panel: title picture and glints.
#include "ui/TitlePanel.h"

#include "frontend/Layout.h"
#include "ui/Assets.h"
#include "ui/PictureWidget.h"
#include "ui/QtGeometry.h"
#include "ui/UiStyle.h"

namespace ztx::ui {

// Stacks the title picture and the glint pictures on a black panel and starts with none of them
// showing: the title has no height and the glints are hidden. Callers then reveal them by row
// count and glint number, and clicks on the title are passed to onTitleClick.
TitlePanel::TitlePanel(QWidget* parent) : QWidget(parent) {
    SetBackground(this, Qt::black);
    // Decoded when drawn, and let go while play hides the panel.
    title_ = new PictureWidget([] { return LoadPicture(QStringLiteral("title.png")); },
                               PictureWidget::Fit::Unscaled, this);
    title_->setGeometry(QRect(ToQPoint(frontend::kTitlePictureAt), QSize(frontend::kTitlePictureWidth, 0)));
    // onTitleClick is looked up at each click, so it may be set after construction.
    title_->onClick = [this] {
        if (onTitleClick) onTitleClick();
    };
    for (int i = 0; i < frontend::kGlintCount; ++i) {
        const QString name = QStringLiteral("glint%1.png").arg(i + 1);
        glints_[i] = new PictureWidget(LoadPicture(name), PictureWidget::Fit::Unscaled, this);
        glints_[i]->setGeometry(ToQRect(frontend::kGlint));
        glints_[i]->hide();
    }
}

void TitlePanel::SetTitleHeight(int rows) { title_->resize(frontend::kTitlePictureWidth, std::max(0, rows)); }

void TitlePanel::ShowGlint(int glint) {
    // Glint numbers start at 1 and indices at 0: glint 2 shows index 1 and hides the others.
    for (int i = 0; i < frontend::kGlintCount; ++i) glints_[i]->setVisible(i + 1 == glint);
}

}  // namespace ztx::ui
