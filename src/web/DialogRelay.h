// SPDX-License-Identifier: GPL-3.0-or-later
// A file dialog on a page, which cannot wait for the player. The handler
// that asks runs twice: the first time no answer is ready, so the dialog is
// noted as wanted and the handler ends as on a cancel; once the player has
// answered, the same handler runs again and finds the answer ready.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "board/Platform.h"
#include "web/Page.h"

namespace ztx::web {

struct DialogWish {
    FileDialogKind kind;
    FileDialogRequest request;
};

class DialogRelay {
public:
    // The answer ready for this ask, used up; otherwise the wish is noted.
    std::optional<std::string> Ask(FileDialogKind kind, const FileDialogRequest& request) {
        if (answer_) return std::exchange(answer_, std::nullopt);
        wish_ = DialogWish{kind, request};
        return std::nullopt;
    }
    // The dialog a handler wanted, if it wanted one; asked once.
    std::optional<DialogWish> TakeWish() { return std::exchange(wish_, std::nullopt); }

    void SetAnswer(std::string path) { answer_ = std::move(path); }
    void DropAnswer() { answer_.reset(); }

private:
    std::optional<std::string> answer_;
    std::optional<DialogWish> wish_;
};

}  // namespace ztx::web
