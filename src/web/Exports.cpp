// SPDX-License-Identifier: GPL-3.0-or-later
// The functions the page calls: one game, started once the page has put
// the pictures, sounds and screens into the in-memory file system.
#include <emscripten/emscripten.h>

#include <cmath>
#include <fstream>
#include <memory>

#include "frontend/PlayRecord.h"
#include "frontend/TestClock.h"
#include "web/JsPage.h"
#include "web/WebAudioDevice.h"
#include "web/WebFrontEnd.h"

extern "C" {
int js_record_wanted();
void js_record(const char* line);
int js_clock_interval();
}

namespace {

using ztx::web::Millis;

ztx::web::JsPage page;
std::unique_ptr<ztx::web::WebFrontEnd> frontEnd;

// Rounded up, so that ticks measured on it never come less than their
// interval apart.
Millis Now() { return static_cast<Millis>(std::ceil(emscripten_get_now())); }

// The folder the page put the pictures and sounds in.
std::string assetFolder;

// Read in one piece: a byte at a time costs the start of the page dearly.
ztx::frontend::AssetBytes Asset(std::string_view name) {
    std::ifstream file(assetFolder + "/" + std::string(name), std::ios::binary | std::ios::ate);
    if (!file) return {};
    ztx::frontend::AssetBytes bytes(static_cast<std::size_t>(file.tellg()));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return {};
    return bytes;
}

ztx::MouseButton Button(int button) {
    switch (button) {
        case 1: return ztx::MouseButton::Middle;
        case 2: return ztx::MouseButton::Right;
        default: return ztx::MouseButton::Left;
    }
}

}  // namespace

extern "C" {

// The folders are where the page put the pictures and sounds, the shipped
// screens and the player's kept ones.
EMSCRIPTEN_KEEPALIVE void ztx_start(const char* programPath, const char* assets, const char* shipped,
                                    const char* own) {
    assetFolder = assets;
    if (js_record_wanted())
        ztx::frontend::SetRecordSink([](const std::string& line) { js_record(line.c_str()); });
    ztx::frontend::SetClockInterval(js_clock_interval());
    frontEnd = std::make_unique<ztx::web::WebFrontEnd>(
        page, ztx::web::WebFrontEnd::Setting{
                  Asset, ztx::web::OpenWebAudioDevice(), Now, programPath, {shipped, own}});
    frontEnd->Start();
}

// Milliseconds on the page's steady clock, or -1 while no timer runs.
EMSCRIPTEN_KEEPALIVE double ztx_next_due() {
    const std::optional<Millis> due = frontEnd->NextDue();
    return due ? static_cast<double>(*due) : -1.0;
}

EMSCRIPTEN_KEEPALIVE void ztx_wake() { frontEnd->Wake(); }

EMSCRIPTEN_KEEPALIVE void ztx_pointer_down(int x, int y, int button) {
    frontEnd->PointerDown({x, y}, Button(button));
}
EMSCRIPTEN_KEEPALIVE void ztx_pointer_move(int x, int y) { frontEnd->PointerMove({x, y}); }
EMSCRIPTEN_KEEPALIVE void ztx_pointer_up(int x, int y, int button) {
    frontEnd->PointerUp({x, y}, Button(button));
}
EMSCRIPTEN_KEEPALIVE void ztx_pointer_leave() { frontEnd->PointerLeave(); }

EMSCRIPTEN_KEEPALIVE void ztx_describe_about() { frontEnd->DescribeAbout(); }
// `button` is an id layout.js gives the page; any other is ignored.
EMSCRIPTEN_KEEPALIVE void ztx_press_button(int button) {
    if (button < 0 || button >= static_cast<int>(ztx::frontend::kButtons.size())) return;
    frontEnd->PressButton(static_cast<ztx::frontend::ButtonId>(button));
}
EMSCRIPTEN_KEEPALIVE void ztx_menu_opened() { frontEnd->MenuOpened(); }
// `chosen` is the item's index, or -1 when the menu closed with no choice.
EMSCRIPTEN_KEEPALIVE void ztx_menu_closed(int menu, int chosen) {
    frontEnd->MenuClosed(static_cast<ztx::web::MenuId>(menu),
                         chosen < 0 ? std::nullopt : std::optional<int>(chosen));
}
EMSCRIPTEN_KEEPALIVE void ztx_box_closed() { frontEnd->BoxClosed(); }
// A null path is a cancel; 1 when the handler then ran without a failure.
EMSCRIPTEN_KEEPALIVE int ztx_answer_dialog(const char* path) {
    return frontEnd->AnswerDialog(path ? std::optional<std::string>(path) : std::nullopt);
}
EMSCRIPTEN_KEEPALIVE void ztx_set_hidden(int hidden) { frontEnd->SetHidden(hidden != 0); }
EMSCRIPTEN_KEEPALIVE void ztx_not_kept(const char* name) { frontEnd->NotKept(name); }

}  // extern "C"
