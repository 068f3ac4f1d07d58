// SPDX-License-Identifier: GPL-3.0-or-later
// The platform interface in Qt: the desktop's share, with Qt's message boxes
// and the screens' folders as Qt finds them.
#pragma once

#include "frontend/DesktopPlatform.h"

class QWidget;

namespace ztx::ui {

class QtPlatform : public frontend::DesktopPlatform {
public:
    QtPlatform(frontend::Cabinet& cabinet, QWidget& window, frontend::DesktopParts parts);

    std::string CurrentDirectory() override;
    ScreenFolders LocateScreens() override;

private:
    void OpenMessageBox(const frontend::BoxTexts& box) override;
    void OpenErrorBox(const std::string& text) override;

    QWidget& window_;
};

}  // namespace ztx::ui
