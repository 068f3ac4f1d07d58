// SPDX-License-Identifier: GPL-3.0-or-later
// PNG files to pictures and back. The colours are taken as stored: no gamma
// or colour profile is applied, so a picture shows the same on every screen.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "frontend/Image.h"

namespace ztx::frontend {

// Nothing when the bytes are not a PNG file this reader understands.
std::optional<Image> DecodePng(std::span<const std::uint8_t> file);
// The same at one byte a pixel, the key colour's pixels made clear, with no
// picture of four bytes a pixel made on the way; a null picture when the
// bytes are no such file or the picture has more than 256 colours.
IndexedImage DecodeIndexedPng(std::span<const std::uint8_t> file, std::optional<Argb> key);
// The picture as an RGBA PNG file; empty if it could not be encoded.
std::vector<std::uint8_t> EncodePng(const Image& picture);

}  // namespace ztx::frontend
