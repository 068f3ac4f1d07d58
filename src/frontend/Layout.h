// SPDX-License-Identifier: GPL-3.0-or-later
// Where everything on the game's windows sits, in window pixels: one table
// that every front end lays out from.
#pragma once

#include <array>
#include <string_view>

#include "board/CellCodes.h"
#include "board/Platform.h"
#include "frontend/Geometry.h"
#include "frontend/Image.h"

namespace ztx::frontend {

// The main window. Its bottom 7 rows lie outside its outline.
inline constexpr Size kWindowSize{584, 552};
inline constexpr Rect kWindowShape{0, 0, 584, 545};
inline constexpr Size kWindowCornerSize{100, 100};
// The window's own caption: never drawn, since the window has no caption bar.
inline constexpr std::string_view kWindowCaption = "A Zentrix";

// On the window, bottom to top.
inline constexpr Rect kCabinetPicture{-5, -5, 593, 564};  // pure green clear
inline constexpr Rect kCloseButton{525, 1, 15, 14};       // close.png, black clear
inline constexpr Rect kMinimizeButton{509, 1, 15, 14};    // minimize.png, black clear
// The thin frame of a glyph button under the mouse: light at the top left
// while raised, and the other way round while held down.
inline constexpr Argb kGlyphFrameLight = Opaque(255, 255, 255);
inline constexpr Argb kGlyphFrameDark = Opaque(128, 128, 128);
inline constexpr Point kSignatureAt{20, 468};
inline constexpr std::string_view kSignature = "A Marvolo - 1989";
inline constexpr Argb kSignatureInk = Opaque(255, 255, 0);
// Doubled font pixels make the signature's and the labels' bold, large line.
inline constexpr int kLargeTextScale = 2;
inline constexpr Rect kPlayPanel{28, 32, 525, 410};
inline constexpr Rect kTitlePanel{24, 36, 533, 409};

// The push buttons on the wood: frontend/Controls.h.

// On the play panel, bottom to top.
inline constexpr Rect kHeaderPicture{8, 4, 517, 85};   // header.png stretched, black clear
inline constexpr Rect kFramePicture{0, 84, 536, 334};  // frame.png, clipped by the panel
inline constexpr Rect kBoard{28, 106, kBoardWidth, kBoardHeight};
inline constexpr Rect kPalette{12, 52, 317, 37};
// The status labels in LabelId order: white on black.
inline constexpr std::array<Rect, 4> kLabels = {{
    {24, 28, 69, 24},   // score
    {108, 28, 69, 24},  // energy
    {288, 28, 69, 24},  // lives
    {208, 28, 69, 24},  // timer
}};
inline constexpr Rect LabelRect(LabelId id) { return kLabels[static_cast<int>(id)]; }
inline constexpr Argb kLabelInk = Opaque(255, 255, 255);

// On the title panel.
inline constexpr Point kTitlePictureAt{16, 4};
inline constexpr int kTitlePictureWidth = 510;
inline constexpr Rect kGlint{284, 363, 122, 29};
inline constexpr int kGlintCount = 4;

// The About box: the ball picture fills it and the ellipse cuts it out.
inline constexpr Size kAboutSize{351, 343};
inline constexpr Rect kAboutEllipse{20, 16, 308, 302};
inline constexpr Rect kAboutOkButton{136, 272, 75, 25};
inline constexpr std::string_view kAboutCaption = "About";
inline constexpr std::string_view kAboutOk = "&OK";
// Its lines of text, white in a plain sans-serif, created bottom to top:
// each at its place and width, wrapped to so many lines.
struct AboutText {
    std::string_view text;
    Point at;
    int width;
    int lines;
    int pixelHeight = 11;
    bool bold = false;
};
inline constexpr std::array<AboutText, 7> kAboutTexts = {{
    {"Free software, GNU GPL 3 or later: see " ZTX_LICENCE_FILE ".", {52, 196}, 250, 2},
    {"the A Zentrix developers", {100, 232}, 150, 1},
    {"Version 1.0", {108, 248}, 126, 1},
    {"With thanks to the makers of the original game, whose screens and rules this remake follows.",
     {52, 144},
     251,
     3},
    {"Its board, items and screens are rebuilt here, every picture and sound made anew.", {52, 104}, 238, 2},
    {"A remake of the 1989 game \"A Marvolo\".", {52, 92}, 248, 1},
    {"A Zentrix", {88, 56}, 183, 1, 13, true},
}};

// The menus and boxes use a plain sans-serif of this pixel height.
inline constexpr int kMenuTextHeight = 11;

}  // namespace ztx::frontend
