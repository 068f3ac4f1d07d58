// SPDX-License-Identifier: GPL-3.0-or-later
// The designer's open and save dialogs.
#include "win32/FileDialogs.h"

#include <commdlg.h>

#include <algorithm>
#include <vector>

#include "board/WideText.h"

namespace ztx::win32 {

namespace {

// Long enough for any path the system takes.
constexpr DWORD kPathChars = 32768;

}  // namespace

std::wstring DialogFilter(const std::string& filter) {
    if (filter.empty()) return {};
    std::wstring pairs = ToUtf16(filter);
    std::replace(pairs.begin(), pairs.end(), L'|', L'\0');
    // Each part ends in a null, and the list in one more.
    return pairs + std::wstring(2, L'\0');
}

std::optional<std::string> AskFilePath(HWND owner, FileDialogKind kind, const FileDialogRequest& request) {
    std::vector<wchar_t> path(kPathChars, L'\0');
    const std::wstring filter = DialogFilter(request.filter);
    std::wstring folder = ToUtf16(request.initialDir);
    std::replace(folder.begin(), folder.end(), L'/', L'\\');
    const std::wstring extension = ToUtf16(request.defaultExt);

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.empty() ? nullptr : filter.c_str();
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = kPathChars;
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    dialog.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    const BOOL chosen = kind == FileDialogKind::Open ? GetOpenFileNameW(&dialog) : GetSaveFileNameW(&dialog);
    if (!chosen) return std::nullopt;
    return ToUtf8(path.data());
}

}  // namespace ztx::win32
