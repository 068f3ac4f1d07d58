// SPDX-License-Identifier: GPL-3.0-or-later
// The platform interface on Windows.
#include "win32/Win32Platform.h"

#include <shlobj.h>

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

Win32Platform::Win32Platform(frontend::Cabinet& cabinet, PlatformParts parts)
    : RasterPlatform(cabinet), parts_(std::move(parts)), startFolder_(os::CurrentFolder()) {}

void Win32Platform::SwitchTimer(TimerId timer, bool enabled, int intervalMs) {
    parts_.loop.Timers().Switch(timer, enabled, intervalMs);
}

// A box or dialog holds up the handler that opens it: what the handler drew
// so far is put on the screen first.
void Win32Platform::ShowOutcome(PlayOutcome outcome) {
    parts_.present();
    RecordBox(frontend::OutcomeLine(outcome));
    ShowMessageBox(parts_.window, frontend::OutcomeBoxTexts(outcome, ApplicationTitle()));
}

void Win32Platform::ShowError(const std::string& text) {
    parts_.present();
    RecordBox(frontend::ErrorLine(text));
    ShowErrorBox(parts_.window, text);
}

void Win32Platform::PlaySound(Cue cue) {
    frontend::Record(frontend::CueLine(cue));
    parts_.sound.Play(cue);
}

std::string Win32Platform::CurrentDirectory() { return startFolder_; }

ScreenFolders Win32Platform::LocateScreens() {
    return ChooseScreenFolders(startFolder_, ProgramFolder() + "/Levels", PlayerDataFolder());
}

}  // namespace ztx::win32
