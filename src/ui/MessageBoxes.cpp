// SPDX-License-Identifier: GPL-3.0-or-later
// The modal boxes: plain messages with an OK button and the error box.
#include "ui/MessageBoxes.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "frontend/AppTitle.h"
#include "frontend/BoxTexts.h"

namespace ztx::ui {

namespace {

// Shows the box modally. Its OK button carries only its caption, whatever
// icon the desktop's theme would give it.
void Run(QMessageBox& box) {
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}

}  // namespace

QString ApplicationTitle() { return TitleOfProgram(QCoreApplication::applicationFilePath()); }

QString TitleOfProgram(const QString& programPath) {
    return QString::fromStdString(frontend::TitleOfProgram(programPath.toStdString()));
}

void ShowMessageBox(QWidget* parent, const frontend::BoxTexts& texts) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(texts.caption),
                    QString::fromStdString(texts.message), QMessageBox::Ok, parent);
    Run(box);
}

void ShowErrorBox(QWidget* parent, const QString& text) {
    static bool open = false;
    if (open) return;
    open = true;
    const frontend::BoxTexts texts =
        frontend::ErrorBoxTexts(text.toStdString(), ApplicationTitle().toStdString());
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(texts.caption),
                    QString::fromStdString(texts.message), QMessageBox::Ok, parent);
    Run(box);
    open = false;
}

}  // namespace ztx::ui
