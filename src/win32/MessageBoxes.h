// SPDX-License-Identifier: GPL-3.0-or-later
// The modal boxes: plain messages with an OK button and the error box, each
// modal to the window that is active, so that a box over the About box or a
// file dialog gives that one back its input when it closes.
#pragma once

#include <windows.h>

#include <string>

#include "frontend/BoxTexts.h"

namespace ztx::win32 {

// The program file's name without folder and extension, its first letter
// unchanged and the rest in lower case: the caption of untitled boxes and
// the taskbar's text.
const std::string& ApplicationTitle();

// A message box with an OK button.
void ShowMessageBox(HWND mainWindow, const frontend::BoxTexts& box);

// The standard error box. While one is open, further errors are dropped, so
// a failure that repeats on every tick cannot pile up boxes.
void ShowErrorBox(HWND mainWindow, const std::string& text);

}  // namespace ztx::win32
