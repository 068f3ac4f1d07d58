// SPDX-License-Identifier: GPL-3.0-or-later
// The modal boxes: plain messages with an OK button and the error box.
#include "ui/MessageBoxes.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "frontend/AppTitle.h"
#include "frontend/BoxTexts.h"
#include "frontend/ErrorBoxes.h"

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
    // Every path to an error box keeps the one rule: a tick inside an open
    // box's loop may fail again.
    static frontend::ErrorBoxes boxes;
    const std::string message = text.toStdString();
    boxes.ShowModal(message, [&] {
        const frontend::BoxTexts texts = frontend::ErrorBoxTexts(message, ApplicationTitle().toStdString());
        QMessageBox box(QMessageBox::Critical, QString::fromStdString(texts.caption),
                        QString::fromStdString(texts.message), QMessageBox::Ok, parent);
        Run(box);
    });
}

}  // namespace ztx::ui
