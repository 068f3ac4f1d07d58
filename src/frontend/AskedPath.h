// SPDX-License-Identifier: GPL-3.0-or-later
// A file dialog the game asked for. The handler that asks ends at once; its
// platform keeps the question until then, and the front end shows the dialog
// and hands the answer to the game as a handler of its own.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "board/Game.h"
#include "frontend/Pacers.h"

namespace ztx::frontend {

struct PathQuestion {
    FileDialogKind kind;
    FileDialogRequest request;
};

class AskedPath {
public:
    void Ask(FileDialogKind kind, const FileDialogRequest& request) { asked_ = PathQuestion{kind, request}; }
    // The question, taken once the asking handler has ended.
    std::optional<PathQuestion> Take() { return std::exchange(asked_, std::nullopt); }

private:
    std::optional<PathQuestion> asked_;
};

// A desktop's modal dialog, between the question and the answer: `show`
// shows it while the ball stands still and the other timers run on, and
// `run` runs the answer as the game's next handler.
template <class Show, class Run>
void AnswerOnDesktop(AskedPath& asked, Pacers& pacers, Game& game, Show&& show, Run&& run) {
    const std::optional<PathQuestion> question = asked.Take();
    if (!question) return;
    std::optional<std::string> path;
    {
        BallHold hold(pacers);
        path = show(*question);
    }
    run([&game, &path] { game.AnswerFileDialog(path); });
}

}  // namespace ztx::frontend
