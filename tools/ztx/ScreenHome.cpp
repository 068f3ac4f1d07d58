// SPDX-License-Identifier: GPL-3.0-or-later
// A screen's home for play: its own Levels folder, or a scratch one.
#include "ScreenHome.h"

#include <unistd.h>

#include "board/PlayerTexts.h"

namespace ztx::tool {
namespace fs = std::filesystem;

ScreenHome::ScreenHome(const fs::path& file) {
    const std::string name = file.filename().string();
    const fs::path folder = fs::absolute(file).parent_path();
    if (name.size() == 5 && kStartLetters.find(name[0]) != std::string_view::npos &&
        name.substr(1) == ".ztx" && folder.filename() == "Levels") {
        home_ = folder.parent_path().string();
        letter_ = name[0];
        return;
    }
    scratch_ = fs::temp_directory_path() / ("ztx-solve-" + std::to_string(::getpid()));
    fs::create_directories(scratch_ / "Levels");
    fs::copy_file(file, scratch_ / "Levels" / "A.ztx", fs::copy_options::overwrite_existing);
    home_ = scratch_.string();
}

ScreenHome::~ScreenHome() {
    std::error_code ignored;
    if (!scratch_.empty()) fs::remove_all(scratch_, ignored);
}

}  // namespace ztx::tool
