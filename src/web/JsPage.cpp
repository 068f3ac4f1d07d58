// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of Page, reached through the functions of js/library.js.
#include "web/JsPage.h"

#include <string>

extern "C" {
// The pixels lie in a buffer that the next picture overwrites, so they must be used before another
// one is sent.
void js_present(int x, int y, int width, int height, const std::uint8_t* rgba);
void js_add_button(int id, const char* caption, int x, int y, int width, int height);
// Flags such as this one cross the C interface as int: a bool arrives as 0 or 1.
void js_add_menu_item(int menu, const char* caption, int oneOfSet);
void js_check_menu_item(int menu, int item, int checked);
void js_set_about_picture(const std::uint8_t* rgba, int width, int height);
void js_add_about_text(const char* text, int x, int y, int width, int lines, int pixelHeight, int bold);
void js_set_about_button(const char* caption, int x, int y, int width, int height);
void js_set_title(const char* title);
void js_open_box(const char* caption, const char* text, int error);
void js_open_file_dialog(int save, const char* folder, const char* filter, const char* extension);
void js_close_window();
void js_minimize_window();
}

namespace ztx::web {

namespace {

// A text the page reads up to its terminating zero.
std::string Text(std::string_view text) { return std::string(text); }

}  // namespace

// Packs the area row by row with no padding, so a 3 x 2 area fills 24 bytes. The area must lie
// inside the image, as nothing here clips it. The result points into `rgba_` and holds only until
// the next call.
const std::uint8_t* JsPage::Rgba(const frontend::Image& image, const frontend::Rect& area) {
    // One buffer serves every picture; a vector keeps its capacity when it shrinks, so small
    // updates after a large one need no new memory.
    rgba_.resize(static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height) * 4);
    std::uint8_t* out = rgba_.data();
    for (int y = area.top; y < area.Bottom(); ++y) {
        const frontend::Argb* row = image.Row(y);
        for (int x = area.left; x < area.Right(); ++x) {
            // Alpha is the top byte of a pixel, and each cast keeps the low eight bits of the
            // shifted value: 0x80FF4020 goes out as FF 40 20 80.
            const frontend::Argb pixel = row[x];
            *out++ = static_cast<std::uint8_t>(pixel >> 16);
            *out++ = static_cast<std::uint8_t>(pixel >> 8);
            *out++ = static_cast<std::uint8_t>(pixel);
            *out++ = static_cast<std::uint8_t>(pixel >> 24);
        }
    }
    return rgba_.data();
}

void JsPage::Present(const frontend::Image& window, const frontend::Rect& area) {
    // Clipping comes first because Rgba reads rows unchecked; the clipped corner is sent too, so
    // the pixels still land where they belong in the window.
    const frontend::Rect shown = area.Intersected(window.Bounds());
    if (shown.IsEmpty()) return;
    js_present(shown.left, shown.top, shown.width, shown.height, Rgba(window, shown));
}

void JsPage::AddButton(frontend::ButtonId id, std::string_view caption, const frontend::Rect& place) {
    // The temporary string lives until the call returns, so the page must take its copy of the
    // caption during the call.
    js_add_button(static_cast<int>(id), Text(caption).c_str(), place.left, place.top, place.width,
                  place.height);
}

void JsPage::AddMenuItem(MenuId menu, std::string_view caption, bool oneOfSet) {
    js_add_menu_item(static_cast<int>(menu), Text(caption).c_str(), oneOfSet);
}

void JsPage::CheckMenuItem(MenuId menu, int item, bool checked) {
    js_check_menu_item(static_cast<int>(menu), item, checked);
}

void JsPage::SetAboutPicture(const frontend::Image& picture) {
    // The whole picture goes through the same buffer as Present, replacing the pixels last sent.
    js_set_about_picture(Rgba(picture, picture.Bounds()), picture.Width(), picture.Height());
}

void JsPage::AddAboutText(const frontend::AboutText& text) {
    js_add_about_text(Text(text.text).c_str(), text.at.x, text.at.y, text.width, text.lines, text.pixelHeight,
                      text.bold);
}

void JsPage::SetAboutButton(std::string_view caption, const frontend::Rect& place) {
    js_set_about_button(Text(caption).c_str(), place.left, place.top, place.width, place.height);
}

void JsPage::SetTitle(std::string_view applicationTitle) { js_set_title(Text(applicationTitle).c_str()); }

void JsPage::OpenBox(std::string_view caption, std::string_view text, bool error) {
    js_open_box(Text(caption).c_str(), Text(text).c_str(), error);
}

void JsPage::OpenFileDialog(FileDialogKind kind, const FileDialogRequest& request) {
    // Any kind other than Save is passed as 0. The three strings still belong to the request, so
    // their pointers must not be kept after the call.
    js_open_file_dialog(kind == FileDialogKind::Save, request.initialDir.c_str(), request.filter.c_str(),
                        request.defaultExt.c_str());
}

void JsPage::CloseWindow() { js_close_window(); }

void JsPage::MinimizeWindow() { js_minimize_window(); }

}  // namespace ztx::web
