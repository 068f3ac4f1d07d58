// SPDX-License-Identifier: GPL-3.0-or-later
// A screen's home for play: its own Levels folder, or a scratch one. Paths
// go through the game's own file layer, so that folders named in any
// language are found on every system.
#include "ScreenHome.h"

#include "board/Failure.h"
#include "board/PlayerTexts.h"
#include "board/ScreenFile.h"
#include "board/SystemFiles.h"

namespace ztx::tool {

namespace {

constexpr const char* kScratchScreen = "/Levels/A.ztx";

}  // namespace

ScreenHome::ScreenHome(const std::string& file) {
    const PathParts screen = SplitPath(file);
    const PathParts levels = SplitPath(screen.folder == "." ? os::CurrentFolder() : screen.folder);
    const std::string& name = screen.name;
    if (name.size() == 5 && kStartLetters.find(name[0]) != std::string_view::npos &&
        name.substr(1) == ".ztx" && levels.name == "Levels") {
        home_ = levels.folder;
        letter_ = name[0];
        return;
    }
    const std::optional<std::string> text = os::ReadWholeFile(file);
    if (!text) throw Failure(CannotOpenFile(file));
    scratch_ = os::TemporaryFolder() + "/ztx-solve-" + std::to_string(os::ProcessId());
    MakeFolders(scratch_ + "/Levels");
    WriteScreenFile(scratch_ + kScratchScreen, *text);
    home_ = scratch_;
}

ScreenHome::~ScreenHome() {
    if (scratch_.empty()) return;
    SystemFiles().Remove(scratch_ + kScratchScreen);
    os::RemoveFolder(scratch_ + "/Levels");
    os::RemoveFolder(scratch_);
}

}  // namespace ztx::tool
