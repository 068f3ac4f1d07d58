// SPDX-License-Identifier: GPL-3.0-or-later
// Screen files on Windows, and the file operations of a save. Every path is
// UTF-8 here and goes to the wide calls as UTF-16, so that folders named in
// any language open and save.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <system_error>
#include <vector>

#include "board/FileLayer.h"
#include "board/ScreenFile.h"
#include "board/SystemFiles.h"
#include "board/WideText.h"

namespace ztx {

bool FileLayer::Sync(int fd) { return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(fd))) != 0; }

bool FileLayer::Close(int fd) { return _close(fd) == 0; }

// Replaces the target in one step; write-through returns once the rename is
// on the disk, as the folder's sync does on POSIX.
bool FileLayer::Rename(const std::string& from, const std::string& to) {
    return MoveFileExW(ToUtf16(from).c_str(), ToUtf16(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

void FileLayer::Remove(const std::string& path) { DeleteFileW(ToUtf16(path).c_str()); }

FileLayer& SystemFiles() {
    static FileLayer files;
    return files;
}

void MakeFolders(const std::string& path) {
    std::error_code ignored;  // a folder that cannot be made fails the save that needs it
    std::filesystem::create_directories(std::filesystem::path(ToUtf16(path)), ignored);
}

namespace os {

// The C runtime's descriptors over Windows handles keep the file layer's
// interface the same on both systems.
int CreateNewFile(const std::string& path) {
    return _wopen(ToUtf16(path).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                  _S_IREAD | _S_IWRITE);
}

unsigned long ProcessId() { return GetCurrentProcessId(); }

long long WriteSome(int fd, std::string_view data) {
    return _write(fd, data.data(), static_cast<unsigned>(std::min<size_t>(data.size(), INT_MAX)));
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    HANDLE file = CreateFileW(ToUtf16(path).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    std::string text;
    char buffer[4096];
    DWORD n = 0;
    bool ok = true;
    while ((ok = ReadFile(file, buffer, sizeof buffer, &n, nullptr) != 0) && n > 0) text.append(buffer, n);
    CloseHandle(file);
    if (!ok) return std::nullopt;
    return text;
}

bool Exists(const std::string& path) {
    return GetFileAttributesW(ToUtf16(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::optional<std::vector<std::string>> EntryNames(const std::string& folder) {
    const bool ends = kPathSeparators.find(folder.back()) != std::string_view::npos;
    WIN32_FIND_DATAW entry;
    HANDLE search = FindFirstFileW(ToUtf16(folder + (ends ? "*" : "\\*")).c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return std::nullopt;
    std::vector<std::string> names;
    do {
        names.push_back(ToUtf8(entry.cFileName));
    } while (FindNextFileW(search, &entry));
    FindClose(search);
    return names;
}

SaveTarget InspectSaveTarget(const std::string& path) {
    DWORD attributes = GetFileAttributesW(ToUtf16(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return SaveTarget::Missing;
    // Only a file is replaced, and not a read-only one, which the rename
    // would refuse anyway.
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) return SaveTarget::Refused;
    return SaveTarget::ReplaceableFile;
}

// Symbolic links need a privilege to make and players rarely have them: a
// link in the target's place is replaced by the file.
std::string FollowLink(const std::string& path) { return path; }

// The replacement takes the folder's permissions, as the file it replaces
// did when it was made there.
void KeepAttributes(const std::string&, int) {}

// The rename wrote through already.
void SyncFolder(const std::string&) {}

std::string CurrentFolder() {
    const DWORD size = GetCurrentDirectoryW(0, nullptr);
    std::vector<wchar_t> folder(size, L'\0');
    const DWORD length = GetCurrentDirectoryW(size, folder.data());
    return ToUtf8(std::wstring_view(folder.data(), length));
}

std::string TemporaryFolder() {
    wchar_t folder[MAX_PATH + 1];
    DWORD length = GetTempPathW(MAX_PATH + 1, folder);
    // Without the separator it ends in, as on POSIX.
    if (length > 1 && folder[length - 1] == L'\\') --length;
    return ToUtf8(std::wstring_view(folder, length));
}

void RemoveFolder(const std::string& path) { RemoveDirectoryW(ToUtf16(path).c_str()); }

}  // namespace os
}  // namespace ztx
