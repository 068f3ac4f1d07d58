// SPDX-License-Identifier: GPL-3.0-or-later
// Screen files on a POSIX system, and the file operations of a save.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "board/FileLayer.h"
#include "board/ScreenFile.h"
#include "board/SystemFiles.h"

namespace ztx {

bool FileLayer::Sync(int fd) { return fsync(fd) == 0; }

bool FileLayer::Close(int fd) { return close(fd) == 0; }

bool FileLayer::Rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

void FileLayer::Remove(const std::string& path) { unlink(path.c_str()); }

FileLayer& SystemFiles() {
    static FileLayer files;
    return files;
}

void MakeFolders(const std::string& path) {
    std::error_code ignored;  // a folder that cannot be made fails the save that needs it
    std::filesystem::create_directories(path, ignored);
}

namespace os {

int CreateNewFile(const std::string& path) {
    // Mode 0666 lets the umask decide, as for any file the program creates.
    return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

unsigned long ProcessId() { return static_cast<unsigned long>(getpid()); }

long long WriteSome(int fd, std::string_view data) {
    for (;;) {
        ssize_t n = write(fd, data.data(), data.size());
        if (n >= 0 || errno != EINTR) return n;
    }
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string text;
    char buffer[4096];
    for (;;) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    close(fd);
    return text;
}

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::optional<std::vector<std::string>> EntryNames(const std::string& folder) {
    DIR* dir = opendir(folder.c_str());
    if (!dir) return std::nullopt;
    std::vector<std::string> names;
    while (dirent* entry = readdir(dir)) names.emplace_back(entry->d_name);
    closedir(dir);
    return names;
}

SaveTarget InspectSaveTarget(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return SaveTarget::Missing;
    // Only a regular file is replaced, and only one we may write to.
    if (!S_ISREG(st.st_mode) || access(path.c_str(), W_OK) != 0) return SaveTarget::Refused;
    return SaveTarget::ReplaceableFile;
}

std::string FollowLink(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

// The replacement keeps the permissions and, where we may set it, the owner
// of the file it replaces; neither is worth failing a save for.
void KeepAttributes(const std::string& old, int fd) {
    struct stat st;
    if (stat(old.c_str(), &st) != 0) return;
    (void)!fchown(fd, st.st_uid, st.st_gid);
    (void)!fchmod(fd, st.st_mode & 07777);
}

void SyncFolder(const std::string& folder) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

std::string CurrentFolder() { return std::filesystem::current_path().string(); }

std::string TemporaryFolder() {
    const char* folder = std::getenv("TMPDIR");
    return folder && *folder ? folder : "/tmp";
}

void RemoveFolder(const std::string& path) { rmdir(path.c_str()); }

}  // namespace os
}  // namespace ztx
