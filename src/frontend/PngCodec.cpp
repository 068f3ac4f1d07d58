// SPDX-License-Identifier: GPL-3.0-or-later
// PNG files read and written with stb's single-file codecs.
#include "frontend/PngCodec.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

// Only what the game needs: PNG in, PNG out, no file access of their own.
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STB_IMAGE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wtype-limits"
#pragma GCC diagnostic ignored "-Wshift-negative-value"
#endif
#include <stb_image.h>
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace ztx::frontend {

namespace {

// Both decoders go through DecodeArgb, which has stb expand the file to four bytes a pixel and
// rewrites them in place as Argb values; the caller then copies them into an Image or hands them
// to an IndexedImage. DecodedPixels owns stb's buffer and frees it through StbFree, so its pixel
// pointer must not be used after it is gone. EncodePng goes the other way, through a temporary
// RGBA buffer.
struct StbFree {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

// The file's pixels as Argb values in the decoder's own buffer, turned
// where they lie, so that a large picture is not held twice.
struct DecodedPixels {
    std::unique_ptr<stbi_uc, StbFree> buffer;
    int width = 0;
    int height = 0;

    const Argb* Pixels() const { return reinterpret_cast<const Argb*>(buffer.get()); }
};

std::optional<DecodedPixels> DecodeArgb(std::span<const std::uint8_t> file, std::optional<Argb> key) {
    // stb takes the length as an int, so a larger file is refused before the cast could cut it
    // short.
    if (file.empty() || file.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    DecodedPixels decoded;
    int channels = 0;
    // STBI_rgb_alpha forces four channels whatever the file holds, which the step of 4 below
    // relies on; channels only receives the file's own number.
    decoded.buffer.reset(stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &decoded.width,
                                               &decoded.height, &channels, STBI_rgb_alpha));
    if (!decoded.buffer) return std::nullopt;
    stbi_uc* pixel = decoded.buffer.get();
    // Widened before multiplying, so the product is not computed in int.
    const std::size_t count =
        static_cast<std::size_t>(decoded.width) * static_cast<std::size_t>(decoded.height);
    for (std::size_t i = 0; i < count; ++i, pixel += 4) {
        // Binary transparency: a pixel is shown or it is not.
        Argb argb = pixel[3] < 128 ? kClear : Opaque(pixel[0], pixel[1], pixel[2]);
        // Compared after the alpha test, so a pixel (0, 255, 0) with alpha 200 has already become
        // opaque and matches a pure green key.
        if (key && argb == *key) argb = kClear;
        // Overwrites the four bytes just read, which are no longer needed.
        std::memcpy(pixel, &argb, sizeof argb);
    }
    return decoded;
}

}  // namespace

std::optional<Image> DecodePng(std::span<const std::uint8_t> file) {
    std::optional<DecodedPixels> decoded = DecodeArgb(file, std::nullopt);
    if (!decoded) return std::nullopt;
    Image picture(decoded->width, decoded->height);
    for (int y = 0; y < decoded->height; ++y)
        std::copy_n(
            decoded->Pixels() + static_cast<std::size_t>(y) * static_cast<std::size_t>(decoded->width),
            decoded->width, picture.Row(y));
    return picture;
}

IndexedImage DecodeIndexedPng(std::span<const std::uint8_t> file, std::optional<Argb> key) {
    std::optional<DecodedPixels> decoded = DecodeArgb(file, key);
    if (!decoded) return {};
    return IndexedImage(decoded->width, decoded->height, decoded->Pixels());
}

std::vector<std::uint8_t> EncodePng(const Image& picture) {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(picture.Width()) * static_cast<std::size_t>(picture.Height()) * 4);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Argb p = picture.Pixel(x, y);
            // stb wants the bytes in the order R, G, B, A on any machine: 0xFF112233 is written as
            // 11 22 33 FF.
            rgba.insert(rgba.end(), {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                                     static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)});
        }
    }
    int length = 0;
    // The second argument is the row stride in bytes; the rows above are packed without padding.
    unsigned char* png = stbi_write_png_to_mem(rgba.data(), picture.Width() * 4, picture.Width(),
                                               picture.Height(), 4, &length);
    if (!png) return {};
    std::vector<std::uint8_t> file(png, png + length);
    // The writer's buffer is released with its own macro, once the bytes are copied.
    STBIW_FREE(png);
    return file;
}

}  // namespace ztx::frontend
