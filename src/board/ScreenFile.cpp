// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and saving screen files, and the path of a screen of the sequence.
#include "board/ScreenFile.h"

#include <utility>

#include "board/Failure.h"
#include "board/Game.h"
#include "board/PlayerTexts.h"
#include "board/ScreenText.h"
#include "board/SystemFiles.h"

namespace ztx {
namespace {

// Screen names are ASCII; other bytes are compared as they are.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // Equal lengths keep b[i] in range below.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

[[noreturn]] void CannotOpen(const std::string& path) { throw Failure(CannotOpenFile(path)); }
[[noreturn]] void CannotCreate(const std::string& path) { throw Failure(CannotCreateFile(path)); }
[[noreturn]] void StreamWriteError() { throw Failure(std::string(kStreamWriteError)); }

}  // namespace

// "a/b.ztx" gives folder "a", prefix "a/" and name "b.ztx"; "/b.ztx" keeps folder "/". Prefix plus
// name always rebuilds the path.
PathParts SplitPath(const std::string& path) {
    size_t slash = path.find_last_of(os::kPathSeparators);
    if (slash == std::string::npos) return {".", "", path};
    std::string prefix = path.substr(0, slash + 1);
    std::string folder = path.substr(0, slash);
    // A root keeps its separator: "/", and on Windows "C:\" (bare "C:" is
    // the drive's current folder).
    if (folder.empty() || (os::kPathSeparators.size() > 1 && folder.back() == ':')) folder = prefix;
    return {folder, prefix, path.substr(slash + 1)};
}

std::optional<std::string> FindCaseVariant(const std::string& path) {
    PathParts parts = SplitPath(path);
    if (parts.name.empty()) return std::nullopt;
    auto names = os::EntryNames(parts.folder);
    if (!names) return std::nullopt;
    std::optional<std::string> found;
    int matches = 0;
    for (const std::string& name : *names) {
        if (!EqualIgnoringCase(name, parts.name)) continue;
        ++matches;
        found = parts.prefix + name;
    }
    // With both "a.ztx" and "A.ZTX" present the choice would be a guess, so two matches count as
    // none. An exact name counts as a match too.
    if (matches != 1) return std::nullopt;
    return found;
}

std::string ReadScreenFile(const std::string& path) {
    std::optional<std::string> text = os::ReadWholeFile(path);
    // The variant is tried only when the path itself is absent; a file that exists but cannot be
    // read fails rather than being swapped for another.
    if (!text && !os::Exists(path)) {
        if (auto variant = FindCaseVariant(path)) text = os::ReadWholeFile(*variant);
    }
    if (!text) CannotOpen(path);
    return std::move(*text);
}

void WriteScreenFile(const std::string& path, std::string_view text, FileLayer& files) {
    // A link is saved through, as writing into it in place would.
    std::string target = os::FollowLink(FindCaseVariant(path).value_or(path));
    os::SaveTarget old = os::InspectSaveTarget(target);
    if (old == os::SaveTarget::Refused) CannotCreate(path);

    // Taken from the target, not the path, so that after a followed link the temporary file still
    // lies beside the file it will replace.
    std::string folder = SplitPath(target).folder;
    std::string temporary;
    int fd = files.CreateTemporary(folder, temporary);
    if (fd < 0) CannotCreate(path);
    if (old == os::SaveTarget::ReplaceableFile) os::KeepAttributes(target, fd);
    bool written = files.WriteAll(fd, text) && files.Sync(fd);
    // Close comes first in the test so that the descriptor is released even when the write or sync
    // failed; a failing close also fails the save.
    if (!files.Close(fd) || !written) {
        files.Remove(temporary);
        StreamWriteError();
    }
    // Until this rename the old file is untouched, so each failure only has the temporary file to
    // remove.
    if (!files.Rename(temporary, target)) {
        files.Remove(temporary);
        CannotCreate(path);
    }
    os::SyncFolder(folder);
}

void Game::LoadScreen(const std::string& path) {
    // The file is read before any cell changes, so one that cannot be opened leaves the board
    // alone. A bad field throws midway: earlier cells stay changed and DrawBoard is not reached.
    ReadScreenText(ReadScreenFile(path), Cells);
    DrawBoard();
}

void Game::SaveScreen(const std::string& path) { WriteScreenFile(path, ScreenText(Cells)); }

// For 'A' the name is "A.ztx". A case variant also selects the own path, since ReadScreenFile
// finds the variant again when loading. The shipped path is returned unchecked, so a screen in
// neither folder fails only when it is read.
std::string Game::ScreenPath(char letter) const {
    const std::string name = std::string(1, letter) + ".ztx";
    const std::string own = Screens.own + "/" + name;
    if (os::Exists(own) || FindCaseVariant(own)) return own;
    return Screens.shipped + "/" + name;
}

}  // namespace ztx
