// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and saving screen files, and the path of a screen of the sequence.
#include "board/ScreenFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <strings.h>

#include "board/Failure.h"
#include "board/Game.h"
#include "board/PlayerTexts.h"
#include "board/ScreenText.h"

namespace ztx {
namespace {

struct PathParts {
    std::string folder;  // for opening the folder: "." when the path has none
    std::string prefix;  // the path up to and including its last '/'
    std::string name;
};

PathParts SplitPath(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {".", "", path};
    std::string prefix = path.substr(0, slash + 1);
    return {slash == 0 ? "/" : path.substr(0, slash), prefix, path.substr(slash + 1)};
}

[[noreturn]] void CannotOpen(const std::string& path) { throw Failure(CannotOpenFile(path)); }
[[noreturn]] void CannotCreate(const std::string& path) { throw Failure(CannotCreateFile(path)); }
[[noreturn]] void StreamWriteError() { throw Failure(std::string(kStreamWriteError)); }

int OpenForReading(const std::string& path) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        if (auto variant = FindCaseVariant(path)) fd = open(variant->c_str(), O_RDONLY | O_CLOEXEC);
    }
    return fd;
}

// A link is saved through, as writing into it in place would.
std::string FollowLink(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

// The replacement keeps the permissions and, where we may set it, the owner
// of the file it replaces; neither is worth failing a save for.
void KeepAttributes(int fd, const struct stat& old) {
    (void)!fchown(fd, old.st_uid, old.st_gid);
    (void)!fchmod(fd, old.st_mode & 07777);
}

void SyncFolder(const std::string& folder) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

std::optional<std::string> FindCaseVariant(const std::string& path) {
    PathParts parts = SplitPath(path);
    if (parts.name.empty()) return std::nullopt;
    DIR* dir = opendir(parts.folder.c_str());
    if (!dir) return std::nullopt;
    std::optional<std::string> found;
    int matches = 0;
    while (dirent* entry = readdir(dir)) {
        if (strcasecmp(entry->d_name, parts.name.c_str()) != 0) continue;
        ++matches;
        found = parts.prefix + entry->d_name;
    }
    closedir(dir);
    if (matches != 1) return std::nullopt;
    return found;
}

std::string ReadScreenFile(const std::string& path) {
    int fd = OpenForReading(path);
    if (fd < 0) CannotOpen(path);
    std::string text;
    char buffer[4096];
    for (;;) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            close(fd);
            CannotOpen(path);
        }
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    close(fd);
    return text;
}

void WriteScreenFile(const std::string& path, std::string_view text, FileLayer& files) {
    std::string target = FollowLink(FindCaseVariant(path).value_or(path));
    struct stat old;
    bool exists = stat(target.c_str(), &old) == 0;
    // Only a regular file is replaced, and only one we may write to.
    if (exists && (!S_ISREG(old.st_mode) || access(target.c_str(), W_OK) != 0)) CannotCreate(path);

    std::string folder = SplitPath(target).folder;
    std::string temporary;
    int fd = files.CreateTemporary(folder, temporary);
    if (fd < 0) CannotCreate(path);
    if (exists) KeepAttributes(fd, old);
    bool written = files.WriteAll(fd, text) && files.Sync(fd);
    if (!files.Close(fd) || !written) {
        files.Remove(temporary);
        StreamWriteError();
    }
    if (!files.Rename(temporary, target)) {
        files.Remove(temporary);
        CannotCreate(path);
    }
    SyncFolder(folder);
}

void Game::LoadScreen(const std::string& path) {
    ReadScreenText(ReadScreenFile(path), Cells);
    DrawBoard();
}

void Game::SaveScreen(const std::string& path) { WriteScreenFile(path, ScreenText(Cells)); }

std::string Game::ScreenPath(char letter) const {
    const std::string name = std::string(1, letter) + ".ztx";
    const std::string own = Screens.own + "/" + name;
    if (access(own.c_str(), F_OK) == 0 || FindCaseVariant(own)) return own;
    return Screens.shipped + "/" + name;
}

void MakeFolders(const std::string& path) {
    std::error_code ignored;  // a folder that cannot be made fails the save that needs it
    std::filesystem::create_directories(path, ignored);
}

}  // namespace ztx
