// SPDX-License-Identifier: GPL-3.0-or-later
// The game's window on a web page.
#include "web/WebFrontEnd.h"

#include <cstdio>
#include <functional>
#include <utility>

#include "frontend/AppTitle.h"
#include "frontend/Layout.h"
#include "frontend/PlayShown.h"
#include "frontend/Shapes.h"

namespace ztx::web {

using frontend::CabinetPart;
using frontend::Point;

namespace {

// With the tick log built in, each ball tick writes a line to the console,
// whose time the browser notes, for measuring the page's pace.
void LogTick([[maybe_unused]] TimerId timer) {
#ifdef ZTX_TICK_LOG
    if (timer == TimerId::Ball) std::puts("ztx-tick");
#endif
}

// The About box's ball, clear outside its ellipse.
frontend::Image AboutPicture(const frontend::PictureBook& pictures) {
    const frontend::Image ball = pictures.Load("aboutball.png");
    frontend::Image shaped(frontend::kAboutSize.width, frontend::kAboutSize.height);
    for (const frontend::Rect& run : frontend::AboutBoxOutline()) shaped.Draw(ball, run, run.TopLeft());
    return shaped;
}

}  // namespace

WebFrontEnd::WebFrontEnd(Page& page, Setting setting)
    : page_(page),
      pictures_(std::move(setting.assets)),
      cabinet_(pictures_),
      timers_(std::move(setting.clock)),
      platform_(cabinet_, page_, timers_, sounds_, frontend::TitleOfProgram(setting.programPath),
                std::move(setting.screens)),
      game_(platform_) {
    sounds_.Open(std::move(setting.audio), [this](const std::string& name) { return pictures_.Bytes(name); });
}

void WebFrontEnd::Start() {
    LayOutControls();
    platform_.onPlayShown = [this] {
        frontend::ShowPlaySurfaces(game_, [this](const std::function<void()>& handler) { Run(handler); });
    };
    Run([this] { game_.StartUp(); });
    platform_.Present();
}

void WebFrontEnd::LayOutControls() {
    page_.SetTitle(platform_.ApplicationTitle());
    for (std::size_t i = 0; i < frontend::kButtons.size(); ++i)
        page_.AddButton(static_cast<frontend::ButtonId>(i), frontend::kButtons[i].caption,
                        frontend::kButtons[i].rect);
    for (const MenuId menu : frontend::kMenus) {
        for (const frontend::MenuItem& item : menus_.Items(menu))
            page_.AddMenuItem(menu, item.caption, item.oneOfSet);
        ShowChecks(menu);
    }
}

void WebFrontEnd::ShowChecks(MenuId menu) {
    for (std::size_t item = 0; item < menus_.Items(menu).size(); ++item)
        page_.CheckMenuItem(menu, static_cast<int>(item), menus_.Checked(menu, item));
}

void WebFrontEnd::DescribeAbout() {
    page_.SetAboutPicture(AboutPicture(pictures_));
    for (const frontend::AboutText& text : frontend::kAboutTexts) page_.AddAboutText(text);
    page_.SetAboutButton(frontend::kAboutOk, frontend::kAboutOkButton);
}

void WebFrontEnd::Run(const std::function<void()>& handler) { RunHandler(game_, handler); }

void WebFrontEnd::RunAsking(std::function<void()> handler) {
    Run(handler);
    if (std::optional<DialogWish> wish = platform_.Dialogs().TakeWish()) {
        asker_ = std::move(handler);
        timers_.Hold(TimerId::Ball);
        page_.OpenFileDialog(wish->kind, wish->request);
    }
    platform_.Present();
}

bool WebFrontEnd::AnswerDialog(std::optional<std::string> path) {
    if (!asker_) return false;
    const std::function<void()> handler = std::exchange(asker_, nullptr);
    timers_.Release(TimerId::Ball);
    bool finished = false;
    if (path) {
        // The handler runs again from its start, so "Open Level" enters the
        // designer a second time: it changes nothing that the first did not.
        platform_.Dialogs().SetAnswer(*path);
        const int errorsBefore = platform_.ErrorsShown();
        Run(handler);
        platform_.Dialogs().DropAnswer();
        finished = platform_.ErrorsShown() == errorsBefore;
    }
    platform_.Present();
    return finished;
}

void WebFrontEnd::Wake() {
    timers_.RunDue([this](TimerId timer) {
        LogTick(timer);
        Run([this, timer] { game_.OnTick(timer); });
    });
    platform_.Present();
}

void WebFrontEnd::PointerDown(Point at, MouseButton button) {
    if (platform_.BoxOpen()) return;
    pressed_ = cabinet_.PartAt(at);
    pressedButton_ = button;
    if (*pressed_ == CabinetPart::Board) {
        const Point p = frontend::Cabinet::OnBoard(at);
        Run([&] { game_.PressBoard(button, p.x, p.y); });
    } else if (*pressed_ == CabinetPart::Palette) {
        const Point p = frontend::Cabinet::OnPalette(at);
        Run([&] { game_.PressPalette(p.x, p.y); });
    }
    UpdateGlyphLooks(at);
    platform_.Present();
}

void WebFrontEnd::PointerMove(Point at) {
    if (pressed_ == CabinetPart::Board && !platform_.BoxOpen()) {
        const Point p = frontend::Cabinet::OnBoard(at);
        Run([&] { game_.DragOnBoard(p.x, p.y); });
    }
    UpdateGlyphLooks(at);
    platform_.Present();
}

void WebFrontEnd::PointerUp(Point at, MouseButton button) {
    const std::optional<CabinetPart> pressed = std::exchange(pressed_, std::nullopt);
    const CabinetPart released = cabinet_.PartAt(at);
    UpdateGlyphLooks(at);
    if (pressed && !platform_.BoxOpen()) {
        // A click is a press and a release of the left button on the same part.
        const bool click =
            button == MouseButton::Left && pressedButton_ == MouseButton::Left && released == *pressed;
        if (*pressed == CabinetPart::Board) {
            const Point p = frontend::Cabinet::OnBoard(at);
            Run([&] { game_.ReleaseBoard(p.x, p.y); });
        } else if (click && released == CabinetPart::TitlePicture) {
            Run([this] { game_.StartNewGame(); });
        } else if (click && released == CabinetPart::Close) {
            page_.CloseWindow();
        } else if (click && released == CabinetPart::Minimize) {
            page_.MinimizeWindow();
        }
    }
    platform_.Present();
}

void WebFrontEnd::UpdateGlyphLooks(Point at) {
    const CabinetPart over = cabinet_.PartAt(at);
    const auto look = [&](CabinetPart part) {
        const bool isOver = over == part;
        return frontend::GlyphLookFor(isOver, isOver && pressed_ == part);
    };
    cabinet_.SetCloseLook(look(CabinetPart::Close));
    cabinet_.SetMinimizeLook(look(CabinetPart::Minimize));
}

void WebFrontEnd::PressButton(frontend::ButtonId id) {
    const frontend::ButtonControl& button = frontend::Button(id);
    if (button.press != frontend::ButtonPress::Command) return;
    Run([this, &button] { std::invoke(button.command, game_); });
    platform_.Present();
}

void WebFrontEnd::MenuOpened() { timers_.Hold(TimerId::Ball); }

void WebFrontEnd::MenuClosed(MenuId menu, std::optional<int> chosen) {
    timers_.Release(TimerId::Ball);
    // The page sends the ids layout.js gives it; any other chooses nothing.
    if (!chosen || static_cast<std::size_t>(menu) >= frontend::kMenus.size()) return;
    const std::function<void(Game&)> handler = menus_.Choose(menu, *chosen);
    ShowChecks(menu);
    if (handler) RunAsking([this, handler] { handler(game_); });
}

void WebFrontEnd::BoxClosed() { platform_.BoxClosed(); }

void WebFrontEnd::SetHidden(bool hidden) {
    if (hidden == hidden_) return;
    hidden_ = hidden;
    if (hidden) {
        timers_.HoldAll();
    } else {
        timers_.ReleaseAll();
    }
    sounds_.SetActive(!hidden);
}

}  // namespace ztx::web
