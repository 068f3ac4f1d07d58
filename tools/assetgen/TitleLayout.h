// SPDX-License-Identifier: GPL-3.0-or-later
// Where the tagline and its glinting word lie on the title picture.
#pragma once

namespace ztx::assetgen {

// The glint pictures sit at (284, 363) on the title panel and the title at
// (16, 4), so they cover title pixels from (268, 359), 122 x 29.
constexpr int kGlintLeft = 268, kGlintTop = 359;
constexpr int kGlintWidth = 122, kGlintHeight = 29;

// The tagline fills rows 368..379; its word "REFLECT" is centred under the
// glints, so the word stays in place when they mirror it.
constexpr int kTaglineTop = 368, kTaglineScale = 2;
constexpr const char* kTaglineBefore = "DEFLECT, DIRECT AND";
constexpr const char* kGlintWord = "REFLECT";
constexpr const char* kTaglineAfter = "THE BALL";
constexpr int kGlintWordLeft = 282;

}  // namespace ztx::assetgen
