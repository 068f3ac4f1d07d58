// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: a borderless ellipse around a grey ball, naming the game and
// its credits, with an OK button. The same box serves every showing.
#pragma once

#include <QDialog>
#include <QImage>

#include "frontend/Layout.h"

namespace ztx::ui {

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent);

    // Shows the box modally: centred the first time, then where it was left.
    void ShowModal();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // A white label of so many lines at its place and width, wrapping its text.
    void AddLabel(const frontend::AboutText& text);

    QImage ball_;
    bool shownBefore_ = false;
};

}  // namespace ztx::ui
