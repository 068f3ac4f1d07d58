// SPDX-License-Identifier: GPL-3.0-or-later
// The platform interface on Windows.
#include "win32/Win32Platform.h"

#include <shlobj.h>

#include <utility>
#include <vector>

#include "board/ScreenFolderChoice.h"
#include "board/SystemFiles.h"
#include "board/WideText.h"
#include "win32/MessageBoxes.h"

namespace ztx::win32 {

namespace {

// The folder the program file is in.
std::string ProgramFolder() {
    std::vector<wchar_t> path(MAX_PATH);
    DWORD length = 0;
    while ((length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) ==
           path.size())
        path.resize(path.size() * 2);
    const std::wstring_view file(path.data(), length);
    return ToUtf8(file.substr(0, file.find_last_of(L"\\/")));
}

// The player's roaming application data, %APPDATA%, as the shell knows it.
std::string PlayerDataFolder() {
    wchar_t folder[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder))) return {};
    return ToUtf8(folder);
}

}  // namespace

Win32Platform::Win32Platform(frontend::Cabinet& cabinet, HWND window, frontend::DesktopParts parts)
    : DesktopPlatform(cabinet, std::move(parts)), window_(window), startFolder_(os::CurrentFolder()) {}

void Win32Platform::OpenMessageBox(const frontend::BoxTexts& box) { ShowMessageBox(window_, box); }

void Win32Platform::OpenErrorBox(const std::string& text) { ShowErrorBox(window_, text); }

std::string Win32Platform::CurrentDirectory() { return startFolder_; }

ScreenFolders Win32Platform::LocateScreens() {
    return ChooseScreenFolders(startFolder_, ProgramFolder() + "/Levels", PlayerDataFolder());
}

}  // namespace ztx::win32
