// SPDX-License-Identifier: GPL-3.0-or-later
// Screen files on disk: reading one whole, and replacing one safely.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board/FileLayer.h"

namespace ztx {

// The file's whole text. A path that does not exist is found under the one
// name in its folder that equals it ignoring case. Fails with "Cannot open
// file %s" naming `path`.
std::string ReadScreenFile(const std::string& path);

// Replaces the file at `path` (or the one file in its folder whose name
// equals it ignoring case) with `text`. The text goes to a temporary file
// beside it first, so a failed write leaves the old file as it was. Fails
// with "Cannot create file %s" or "Stream write error".
void WriteScreenFile(const std::string& path, std::string_view text, FileLayer& files = SystemFiles());

// A path cut at its last separator.
struct PathParts {
    std::string folder;  // for opening the folder: "." when the path has none
    std::string prefix;  // the path up to and including its last separator
    std::string name;
};
PathParts SplitPath(const std::string& path);

// Creates the folder and any missing parents, if it can.
void MakeFolders(const std::string& path);

// The path of the one entry in `path`'s folder whose name equals its own
// ignoring case, if there is exactly one.
std::optional<std::string> FindCaseVariant(const std::string& path);

}  // namespace ztx
