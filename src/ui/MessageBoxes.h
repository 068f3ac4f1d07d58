// SPDX-License-Identifier: GPL-3.0-or-later
// The modal boxes: plain messages with an OK button and the error box.
#pragma once

#include <QString>

#include "frontend/BoxTexts.h"

class QWidget;

namespace ztx::ui {

// The program file's name without folder and extension, its first letter
// unchanged and the rest in lower case: the caption of untitled boxes.
QString ApplicationTitle();
QString TitleOfProgram(const QString& programPath);

// A message box with an OK button, captioned and broken into lines as given.
void ShowMessageBox(QWidget* parent, const frontend::BoxTexts& texts);

// The standard critical box. While one is open, further errors are dropped,
// so a failure that repeats on every tick cannot pile up boxes.
void ShowErrorBox(QWidget* parent, const QString& text);

}  // namespace ztx::ui
