// SPDX-License-Identifier: GPL-3.0-or-later
// The operating system's side of screen files, one implementation for POSIX
// and one for Windows. Paths are UTF-8 on both.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ztx::os {

// The characters that end a path's folder part. Windows takes either slash.
#ifdef _WIN32
inline constexpr std::string_view kPathSeparators = "/\\";
#else
inline constexpr std::string_view kPathSeparators = "/";
#endif

// Creates a file that must not exist yet, for writing, as a new file there
// would be created. Its descriptor, or -1 with errno EEXIST if the name is
// taken.
int CreateNewFile(const std::string& path);
unsigned long ProcessId();
// Writes a first part of `data`: how much, or -1 or 0 if nothing could be.
long long WriteSome(int fd, std::string_view data);

// The file's whole content, or nothing if it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::string& path);
bool Exists(const std::string& path);
// The names of the folder's entries, or nothing if it cannot be listed.
std::optional<std::vector<std::string>> EntryNames(const std::string& folder);

// What stands at the path a save would replace.
enum class SaveTarget { Missing, ReplaceableFile, Refused };
SaveTarget InspectSaveTarget(const std::string& path);
// The file a link leads to, so that a save replaces that file.
std::string FollowLink(const std::string& path);
// Gives the open replacement `fd` what of `old`'s attributes may be kept.
void KeepAttributes(const std::string& old, int fd);
// Makes a rename in the folder last through a crash.
void SyncFolder(const std::string& folder);

// The process's current folder, and the system's folder for temporary files.
std::string CurrentFolder();
std::string TemporaryFolder();
// Removes the folder if it is empty.
void RemoveFolder(const std::string& path);

}  // namespace ztx::os
