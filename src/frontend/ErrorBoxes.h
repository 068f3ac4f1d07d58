// SPDX-License-Identifier: GPL-3.0-or-later
// Which error boxes open, the same on every front end. On Windows a modal
// box runs its own message loop, which goes on delivering timer ticks: a
// tick that fails there opens a second box over the first, and both stay
// until answered. So none is dropped here either. Only a message whose box
// is still open is not shown again, so that a failure repeated on every
// tick cannot pile boxes up without end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ztx::frontend {

class ErrorBoxes {
public:
    // True when the message gets a box; its Closed follows when the box closes.
    bool Opens(std::string_view message);
    void Closed(std::string_view message);

    // Shows a modal box for the message, if it gets one: `show` returns once
    // the player has closed it.
    template <class Show>
    void ShowModal(const std::string& message, Show&& show) {
        if (!Opens(message)) return;
        show();
        Closed(message);
    }

private:
    std::vector<std::string> open_;
};

}  // namespace ztx::frontend
