// SPDX-License-Identifier: GPL-3.0-or-later
// Which error boxes open.
#include "frontend/ErrorBoxes.h"

#include <algorithm>

namespace ztx::frontend {

bool ErrorBoxes::Opens(std::string_view message) {
    // The text is recorded before the box is shown, so a repeat arriving while it is open finds it
    // here.
    if (std::find(open_.begin(), open_.end(), message) != open_.end()) return false;
    open_.emplace_back(message);
    return true;
}

void ErrorBoxes::Closed(std::string_view message) {
    // Opens lists a text once at most, so one erase suffices; unknown texts are ignored.
    const auto box = std::find(open_.begin(), open_.end(), message);
    if (box != open_.end()) open_.erase(box);
}

}  // namespace ztx::frontend
