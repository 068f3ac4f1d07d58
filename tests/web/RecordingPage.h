// SPDX-License-Identifier: GPL-3.0-or-later
// A page that records what the game asks of it, one line a call:
// "box [Zentrix] Out of time.", "error [Zentrix] ...", "dialog open
// <folder>|<filter>|<extension>", "close", "minimize". Presented areas are
// counted apart, as they come with every frame.
#pragma once

#include <string>
#include <vector>

#include "web/Page.h"

namespace ztx::testing {

class RecordingPage : public web::Page {
public:
    std::vector<std::string> log;
    int presented = 0;  // areas put on the screen

    void Present(const frontend::Image&, const frontend::Rect&) override { ++presented; }
    void AddButton(frontend::ButtonId, std::string_view, const frontend::Rect&) override {}
    void AddMenuItem(web::MenuId, std::string_view, bool) override {}
    void CheckMenuItem(web::MenuId, int, bool) override {}
    void SetAboutPicture(const frontend::Image&) override {}
    void AddAboutText(const frontend::AboutText&) override {}
    void SetAboutButton(std::string_view, const frontend::Rect&) override {}
    void SetTitle(std::string_view) override {}
    void OpenBox(std::string_view caption, std::string_view text, bool error) override {
        log.push_back(std::string(error ? "error [" : "box [") + std::string(caption) + "] " +
                      std::string(text));
    }
    void OpenFileDialog(FileDialogKind kind, const FileDialogRequest& request) override {
        log.push_back(std::string("dialog ") + (kind == FileDialogKind::Save ? "save " : "open ") +
                      request.initialDir + "|" + request.filter + "|" + request.defaultExt);
    }
    void CloseWindow() override { log.push_back("close"); }
    void MinimizeWindow() override { log.push_back("minimize"); }
};

}  // namespace ztx::testing
