// SPDX-License-Identifier: GPL-3.0-or-later
// The game's window on a web page.
#include "web/WebFrontEnd.h"

#include <functional>
#include <utility>

#include "frontend/AppTitle.h"
#include "frontend/Layout.h"
#include "frontend/PictureNames.h"
#include "frontend/PlayShown.h"
#include "frontend/Shapes.h"
#include "frontend/TickLog.h"

namespace ztx::web {

using frontend::Point;

namespace {

// The About box's ball, clear outside its ellipse.
frontend::Image AboutPicture(const frontend::PictureBook& pictures) {
    const frontend::Image ball = pictures.Load(frontend::pictures::kAboutBall);
    frontend::Image shaped(frontend::kAboutSize.width, frontend::kAboutSize.height);
    // Each run is copied to the place it came from, so the ball keeps its position and only the
    // pixels outside the outline are left out.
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
    // Sounds are fetched by name through the picture book, which took over the asset reader. The
    // lambda holds `this`, so the front end must stay at its address while sounds can still be
    // loaded.
    sounds_.Open(std::move(setting.audio), [this](const std::string& name) { return pictures_.Bytes(name); });
}

// The order matters: the page gets its title, buttons and menus first, and the hook is in place
// before StartUp runs, so a play shown during start-up already finds it.
void WebFrontEnd::Start() {
    LayOutControls();
    platform_.onPlayShown = [this] {
        frontend::ShowPlaySurfaces(game_, [this](const std::function<void()>& handler) { Run(handler); });
    };
    Run([this] { game_.StartUp(); });
}

void WebFrontEnd::LayOutControls() {
    page_.SetTitle(platform_.ApplicationTitle());
    // The index doubles as the ButtonId, and the page sends the same number back for PressButton,
    // so the table's order must match the ids.
    for (std::size_t i = 0; i < frontend::kButtons.size(); ++i)
        page_.AddButton(static_cast<frontend::ButtonId>(i), frontend::kButtons[i].caption,
                        frontend::kButtons[i].rect);
    for (const MenuId menu : frontend::kMenus) {
        for (const frontend::MenuItem& item : menus_.Items(menu))
            page_.AddMenuItem(menu, item.caption, item.oneOfSet);
        // Checks refer to items by index, so they follow once the menu's items have been added.
        ShowChecks(menu);
    }
}

// Sends the state of every item, not just the one chosen, so an item that lost its check mark is
// cleared as well.
void WebFrontEnd::ShowChecks(MenuId menu) {
    for (std::size_t item = 0; item < menus_.Items(menu).size(); ++item)
        page_.CheckMenuItem(menu, static_cast<int>(item), menus_.Checked(menu, item));
}

void WebFrontEnd::DescribeAbout() {
    page_.SetAboutPicture(AboutPicture(pictures_));
    for (const frontend::AboutText& text : frontend::kAboutTexts) page_.AddAboutText(text);
    page_.SetAboutButton(frontend::kAboutOk, frontend::kAboutOkButton);
}

// Presenting after the handler puts whatever it changed on the screen in one go.
void WebFrontEnd::Run(const std::function<void()>& handler) {
    RunHandler(game_, handler);
    platform_.Present();
}

// Used for handlers that may need a path. The handler returns without waiting; a question it left
// behind is taken here and opens the page's dialog, and the game goes on in AnswerDialog when the
// player replies.
void WebFrontEnd::RunAsking(const std::function<void()>& handler) {
    RunHandler(game_, handler);
    if (const std::optional<frontend::PathQuestion> question = platform_.Asked().Take()) {
        dialogOpen_ = true;
        // This hold lasts until AnswerDialog releases it.
        timers_.Hold(TimerId::Ball);
        page_.OpenFileDialog(question->kind, question->request);
    }
    platform_.Present();
}

// True only when a path was given and the game raised no error while handling it; a cancel is
// still passed to the game but returns false.
bool WebFrontEnd::AnswerDialog(std::optional<std::string> path) {
    // Clearing the flag first means an answer with no dialog open, or a second answer, cannot
    // release a hold that was never taken.
    if (!std::exchange(dialogOpen_, false)) return false;
    timers_.Release(TimerId::Ball);
    // Errors are counted over the whole run, so only a rise during this handler marks a failure.
    const int errorsBefore = platform_.ErrorsRaised();
    Run([&] { game_.AnswerFileDialog(path); });
    return path && platform_.ErrorsRaised() == errorsBefore;
}

std::optional<Millis> WebFrontEnd::NextDue() const {
    const std::optional<frontend::DueTick> next = timers_.NextDue();
    if (!next) return std::nullopt;
    return next->at;
}

void WebFrontEnd::Wake() {
    timers_.RunDue([this](TimerId timer) {
        frontend::LogTick(timer);
        // RunHandler rather than Run, which would present after each tick.
        RunHandler(game_, [this, timer] { game_.OnTick(timer); });
    });
    // Ticks due together are shown together.
    platform_.Present();
}

// A box open on the page holds the pointer, as a modal box does on the desktop.
void WebFrontEnd::PointerDown(Point at, MouseButton button) {
    if (!platform_.BoxOpen()) pointer_.Press(at, button);
}

void WebFrontEnd::PointerMove(Point at) {
    // A press begun before the box opened is given up rather than carried on, and PointerUp does
    // the same.
    if (platform_.BoxOpen()) return pointer_.CaptureLost();
    pointer_.Move(at);
}

void WebFrontEnd::PointerUp(Point at, MouseButton button) {
    if (platform_.BoxOpen()) return pointer_.CaptureLost();
    pointer_.Release(at, button);
}

void WebFrontEnd::Close() {
    // Closing ends the game as on the desktop: this hold is never released,
    // so no tick, and no box a tick would open, comes after it.
    timers_.HoldAll();
    page_.CloseWindow();
}

void WebFrontEnd::PressButton(frontend::ButtonId id) {
    const frontend::ButtonControl& button = frontend::Button(id);
    // Buttons of another press kind do nothing here.
    if (button.press != frontend::ButtonPress::Command) return;
    Run([this, &button] { std::invoke(button.command, game_); });
}

void WebFrontEnd::MenuOpened() { timers_.Hold(TimerId::Ball); }

void WebFrontEnd::MenuClosed(MenuId menu, std::optional<int> chosen) {
    // Released before the checks below, so closing a menu without a choice also undoes the hold
    // from MenuOpened.
    timers_.Release(TimerId::Ball);
    // The page sends the ids layout.js gives it; any other chooses nothing.
    if (!chosen || static_cast<std::size_t>(menu) >= frontend::kMenus.size()) return;
    const std::function<void(Game&)> handler = menus_.Choose(menu, *chosen);
    // Sent before the handler runs, so the menu is up to date even if the handler opens a dialog.
    ShowChecks(menu);
    // An item may have no handler, and calling an empty std::function would throw.
    if (handler) RunAsking([this, handler] { handler(game_); });
}

void WebFrontEnd::BoxClosed() { platform_.BoxClosed(); }

void WebFrontEnd::NotKept(const std::string& name) {
    platform_.ShowError("This browser would not keep " + name + ".\nIt is downloaded as a file only.");
    platform_.Present();
}

void WebFrontEnd::SetHidden(bool hidden) {
    // Holds are counted, so a repeated report must be ignored: hiding twice and showing once would
    // leave one hold and the timers stopped.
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
