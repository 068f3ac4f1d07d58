// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of Page, reached through the functions of js/library.js.
#pragma once

#include <cstdint>
#include <vector>

#include "web/Page.h"

namespace ztx::web {

class JsPage : public Page {
public:
    void Present(const frontend::Image& window, const frontend::Rect& area) override;
    void AddButton(frontend::ButtonId id, std::string_view caption, const frontend::Rect& place) override;
    void AddMenuItem(MenuId menu, std::string_view caption, bool oneOfSet) override;
    void CheckMenuItem(MenuId menu, int item, bool checked) override;
    void SetAboutPicture(const frontend::Image& picture) override;
    void AddAboutText(const frontend::AboutText& text) override;
    void SetAboutButton(std::string_view caption, const frontend::Rect& place) override;
    void SetTitle(std::string_view applicationTitle) override;
    void OpenBox(std::string_view caption, std::string_view text, bool error) override;
    void OpenFileDialog(FileDialogKind kind, const FileDialogRequest& request) override;
    void CloseWindow() override;
    void MinimizeWindow() override;

private:
    // The area's pixels as the canvas takes them: R, G, B, A bytes.
    const std::uint8_t* Rgba(const frontend::Image& image, const frontend::Rect& area);

    std::vector<std::uint8_t> rgba_;
};

}  // namespace ztx::web
