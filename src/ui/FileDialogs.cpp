// SPDX-License-Identifier: GPL-3.0-or-later
// The designer's open and save dialogs.
#include "ui/FileDialogs.h"

#include <QFileDialog>

namespace ztx::ui {

// Turns a filter string into Qt name filters and runs a modal file dialog that offers them. The
// string is cut at each bar and read in pairs of caption and patterns; a last part without a
// partner is dropped, so "A|*.a|B" gives just "A (*.a)". An empty string yields no pairs, and
// AskFilePath then leaves the dialog's default filter alone.
QStringList NameFilters(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns =
            parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        // Both values go into one arg call, so a "%2" inside a caption is not taken for a
        // placeholder.
        filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
    }
    return filters;
}

std::optional<std::string> AskFilePath(QWidget* parent, FileDialogKind kind,
                                       const FileDialogRequest& request) {
    QFileDialog dialog(parent);
    // Qt's own dialog behaves alike on every desktop, so its settings hold.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDirectory(QString::fromStdString(request.initialDir));
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultExt));
    const QStringList filters = NameFilters(request.filter);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (kind == FileDialogKind::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

}  // namespace ztx::ui
