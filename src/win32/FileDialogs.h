// SPDX-License-Identifier: GPL-3.0-or-later
// The designer's open and save dialogs: the system's common dialogs.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "board/Platform.h"

namespace ztx::win32 {

// "Text|*.A;*.B|..." as the common dialogs' filter: "Text\0*.A;*.B\0...\0".
std::wstring DialogFilter(const std::string& filter);

// Shows the dialog modally; the full path chosen, or nothing if cancelled.
// A name typed without an extension gets the default one; the save dialog
// replaces a file without asking and the open one takes names that do not
// exist, as the game's other front ends do. The working folder stays as it is.
std::optional<std::string> AskFilePath(HWND owner, FileDialogKind kind, const FileDialogRequest& request);

}  // namespace ztx::win32
