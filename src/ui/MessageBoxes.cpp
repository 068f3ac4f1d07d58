// SPDX-License-Identifier: GPL-3.0-or-later
// The modal boxes: plain messages with an OK button and the error box.
#include "ui/MessageBoxes.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "frontend/AppTitle.h"

namespace ztx::ui {

namespace {

QString WithLineBreaks(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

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

void ShowMessageBox(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, caption, WithLineBreaks(text), QMessageBox::Ok, parent);
    Run(box);
}

void ShowErrorBox(QWidget* parent, const QString& text) {
    static bool open = false;
    if (open) return;
    open = true;
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), WithLineBreaks(text), QMessageBox::Ok, parent);
    Run(box);
    open = false;
}

}  // namespace ztx::ui
