// SPDX-License-Identifier: GPL-3.0-or-later
// Where a screen file is played by the automatic player.
#pragma once

#include <string>

namespace ztx::tool {

// The game plays screens from HomeDir/Levels by letter, and a new game can
// start at A, F, K, P or U. A screen with such a name in a Levels folder is
// played where it is, so that its plans replay with `--home`; any other is
// played as screen A of a scratch folder. Fails with ztx::Failure when the
// screen cannot be copied there.
class ScreenHome {
public:
    explicit ScreenHome(const std::string& file);
    ~ScreenHome();
    ScreenHome(const ScreenHome&) = delete;
    ScreenHome& operator=(const ScreenHome&) = delete;

    const std::string& home() const { return home_; }
    char letter() const { return letter_; }
    bool scratch() const { return !scratch_.empty(); }

private:
    std::string home_;
    char letter_ = 'A';
    std::string scratch_;
};

}  // namespace ztx::tool
