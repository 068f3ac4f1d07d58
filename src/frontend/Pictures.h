// SPDX-License-Identifier: GPL-3.0-or-later
// The game's pictures and sounds by file name ("title.png", "Energy.wav"),
// from wherever the front end keeps them: built into the program, or files
// the page fetched.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "frontend/Image.h"

namespace ztx::frontend {

using AssetBytes = std::vector<std::uint8_t>;
// An asset's bytes; empty when there is no such asset.
using AssetSource = std::function<AssetBytes(std::string_view name)>;

// The key colours that pictures keep for what lies beneath them.
inline constexpr Argb kPureGreen = Opaque(0, 255, 0);
inline constexpr Argb kKeyBlack = kOpaqueBlack;

class PictureBook {
public:
    explicit PictureBook(AssetSource source) : source_(std::move(source)) {}

    // The picture with the key colour's pixels made clear; a missing or
    // unreadable one gives a null image, which draws nothing.
    Image Load(std::string_view name, std::optional<Argb> key = std::nullopt) const;
    // The same at one byte a pixel; null as well when it has more than 256
    // colours.
    IndexedImage LoadIndexed(std::string_view name, std::optional<Argb> key = std::nullopt) const;
    AssetBytes Bytes(std::string_view name) const { return source_(name); }

private:
    AssetSource source_;
};

}  // namespace ztx::frontend
