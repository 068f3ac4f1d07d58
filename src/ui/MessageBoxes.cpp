// The modal boxes: plain messages with an OK button and the error box.
#include "ui/MessageBoxes.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace ztx::ui {

namespace {

QString WithLineBreaks(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace

QString ApplicationTitle() { return TitleOfProgram(QCoreApplication::applicationFilePath()); }

QString TitleOfProgram(const QString& programPath) {
    const QString name = QFileInfo(programPath).completeBaseName();
    if (name.isEmpty()) return name;
    return name.left(1) + name.mid(1).toLower();
}

void ShowMessageBox(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, caption, WithLineBreaks(text), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void ShowErrorBox(QWidget* parent, const QString& text) {
    static bool open = false;
    if (open) return;
    open = true;
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), WithLineBreaks(text), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    open = false;
}

}  // namespace ztx::ui
