// SPDX-License-Identifier: GPL-3.0-or-later
// The platform interface on Windows: the desktop's share, with the system's
// message boxes and the screens' folders beside the program or in the
// player's application data.
#pragma once

#include <windows.h>

#include <string>

#include "frontend/DesktopPlatform.h"

namespace ztx::win32 {

class Win32Platform : public frontend::DesktopPlatform {
public:
    Win32Platform(frontend::Cabinet& cabinet, HWND window, frontend::DesktopParts parts);

    std::string CurrentDirectory() override;
    ScreenFolders LocateScreens() override;

private:
    void OpenMessageBox(const frontend::BoxTexts& box) override;
    void OpenErrorBox(const std::string& text) override;

    HWND window_;
    std::string startFolder_;
};

}  // namespace ztx::win32
