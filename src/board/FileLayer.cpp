// SPDX-License-Identifier: GPL-3.0-or-later
// The save's own steps over the system's file calls, the same on every system.
#include "board/FileLayer.h"

#include <cerrno>

#include "board/SystemFiles.h"

namespace ztx {

int FileLayer::CreateTemporary(const std::string& folder, std::string& path) {
    // The process id keeps two running copies apart; the attempt number, a
    // file an earlier save of this process left behind.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name =
            folder + "/.ztx-save-" + std::to_string(os::ProcessId()) + "-" + std::to_string(attempt);
        int fd = os::CreateNewFile(name);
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
        const long long n = os::WriteSome(fd, data);
        if (n <= 0) return false;
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace ztx
