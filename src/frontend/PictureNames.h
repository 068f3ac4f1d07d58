// SPDX-License-Identifier: GPL-3.0-or-later
// The game's pictures by the names of their files in the assets folder: the
// one list that the cabinet, `ztx render`, the picture maker and the page's
// build (cmake/LayoutValues.cmake reads the wood's and the icon's) take them from.
#pragma once

#include <string>
#include <string_view>

namespace ztx::frontend::pictures {

inline constexpr std::string_view kWood = "background.png";
inline constexpr std::string_view kTiles = "tiles.png";
inline constexpr std::string_view kFont = "font.png";
inline constexpr std::string_view kHeader = "header.png";
inline constexpr std::string_view kFrame = "frame.png";
inline constexpr std::string_view kTitle = "title.png";
inline constexpr std::string_view kClose = "close.png";
inline constexpr std::string_view kMinimize = "minimize.png";
inline constexpr std::string_view kAboutBall = "aboutball.png";
inline constexpr std::string_view kIcon = "icon.png";

// The title's glints, numbered from 1.
inline std::string Glint(int glint) { return "glint" + std::to_string(glint) + ".png"; }

}  // namespace ztx::frontend::pictures
