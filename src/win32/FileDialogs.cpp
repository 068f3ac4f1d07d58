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

// The common dialogs' library is loaded when the designer first asks for a
// dialog, not with the program: it brings the print spooler and, under Wine,
// the printing, TLS and Kerberos libraries behind it, megabytes that play
// never touches.
using FileDialogFn = BOOL(WINAPI*)(LPOPENFILENAMEW);
FileDialogFn DialogFunction(FileDialogKind kind) {
    static const HMODULE library = LoadLibraryW(L"comdlg32.dll");
    if (!library) return nullptr;
    const char* name = kind == FileDialogKind::Open ? "GetOpenFileNameW" : "GetSaveFileNameW";
    return reinterpret_cast<FileDialogFn>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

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
    const FileDialogFn ask = DialogFunction(kind);
    if (!ask || !ask(&dialog)) return std::nullopt;
    return ToUtf8(path.data());
}

}  // namespace ztx::win32
