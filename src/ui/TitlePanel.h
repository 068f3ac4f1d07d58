// SPDX-License-Identifier: GPL-3.0-or-later
// The title panel: the title picture revealed from the top, and the four
// glint pictures that flip the tagline's word about.
#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "frontend/Layout.h"

namespace ztx::ui {

class PictureWidget;

class TitlePanel : public QWidget {
    Q_OBJECT
public:
    explicit TitlePanel(QWidget* parent);

    // The title picture shows its top `rows` rows; only they can be clicked.
    void SetTitleHeight(int rows);
    // Shows glint 1 to 4 alone, or none for 0.
    void ShowGlint(int glint);

    // A click on the shown part of the title picture.
    std::function<void()> onTitleClick;

    PictureWidget* TitlePicture() const { return title_; }
    PictureWidget* Glint(int glint) const { return glints_[glint - 1]; }

private:
    PictureWidget* title_;
    std::array<PictureWidget*, frontend::kGlintCount> glints_;
};

}  // namespace ztx::ui
