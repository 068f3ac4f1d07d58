// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures decoded from the assets.
#include "frontend/Pictures.h"

#include "frontend/PngCodec.h"

namespace ztx::frontend {

// Both loaders fetch and decode the asset anew on each call and keep nothing. Load clears the key
// colour in the finished image, while LoadIndexed leaves that to the decoder.
Image PictureBook::Load(std::string_view name, std::optional<Argb> key) const {
    const AssetBytes bytes = source_(name);
    std::optional<Image> picture = DecodePng(bytes);
    if (!picture) return {};
    if (key) picture->Replace(*key, kClear);
    return std::move(*picture);
}

IndexedImage PictureBook::LoadIndexed(std::string_view name, std::optional<Argb> key) const {
    return DecodeIndexedPng(source_(name), key);
}

}  // namespace ztx::frontend
