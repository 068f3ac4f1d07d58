// SPDX-License-Identifier: GPL-3.0-or-later
// The designer's open and save dialogs.
#pragma once

#include <QStringList>
#include <optional>
#include <string>

#include "board/Platform.h"

class QWidget;

namespace ztx::ui {

// "Text|*.A;*.B|..." pairs as Qt name filters: "Text (*.A *.B)", ...
QStringList NameFilters(const std::string& filter);

// Shows the dialog modally; the full path chosen, or nothing if cancelled.
// A name typed without an extension gets the default one; the save dialog
// replaces a file without asking and the open one takes names that do not exist.
std::optional<std::string> AskFilePath(QWidget* parent, FileDialogKind kind,
                                       const FileDialogRequest& request);

}  // namespace ztx::ui
