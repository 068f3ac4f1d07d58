// SPDX-License-Identifier: GPL-3.0-or-later
// Where the tagline and its glinting word lie on the title picture.
#pragma once

#include "frontend/Layout.h"

namespace ztx::assetgen {

// The title pixels the glint pictures cover, where both lie on the title panel.
constexpr int kGlintLeft = frontend::kGlint.left - frontend::kTitlePictureAt.x;
constexpr int kGlintTop = frontend::kGlint.top - frontend::kTitlePictureAt.y;
constexpr int kGlintWidth = frontend::kGlint.width, kGlintHeight = frontend::kGlint.height;

// The tagline fills rows 368..379; its word "REFLECT" is centred under the
// glints, so the word stays in place when they mirror it.
constexpr int kTaglineTop = 368, kTaglineScale = 2;
constexpr const char* kTaglineBefore = "DEFLECT, DIRECT AND";
constexpr const char* kGlintWord = "REFLECT";
constexpr const char* kTaglineAfter = "THE BALL";
constexpr int kGlintWordLeft = 282;

}  // namespace ztx::assetgen
