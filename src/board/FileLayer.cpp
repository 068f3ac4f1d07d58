// SPDX-License-Identifier: GPL-3.0-or-later
// The file operations of a save, on the real file system.
#include "board/FileLayer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace ztx {

int FileLayer::CreateTemporary(const std::string& folder, std::string& path) {
    // Mode 0666 lets the umask decide, as for any file the program creates.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = folder + "/.ztx-save-" + std::to_string(getpid()) + "-" + std::to_string(attempt);
        int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            path = name;
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    return -1;
}

bool FileLayer::WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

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

}  // namespace ztx
