// SPDX-License-Identifier: GPL-3.0-or-later
// PNG files read and written with stb's single-file codecs.
#include "frontend/PngCodec.h"

#include <climits>
#include <cstring>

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

std::optional<Image> DecodePng(std::span<const std::uint8_t> file) {
    if (file.empty() || file.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    int width = 0, height = 0, channels = 0;
    stbi_uc* rgba = stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &width, &height,
                                          &channels, STBI_rgb_alpha);
    if (!rgba) return std::nullopt;
    Image picture(width, height);
    const stbi_uc* in = rgba;
    for (int y = 0; y < height; ++y) {
        Argb* out = picture.Row(y);
        for (int x = 0; x < width; ++x, in += 4) {
            // Binary transparency: a pixel is shown or it is not.
            out[x] = in[3] < 128 ? kClear : Opaque(in[0], in[1], in[2]);
        }
    }
    stbi_image_free(rgba);
    return picture;
}

std::vector<std::uint8_t> EncodePng(const Image& picture) {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(picture.Width()) * static_cast<std::size_t>(picture.Height()) * 4);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Argb p = picture.Pixel(x, y);
            rgba.insert(rgba.end(), {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                                     static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)});
        }
    }
    int length = 0;
    unsigned char* png = stbi_write_png_to_mem(rgba.data(), picture.Width() * 4, picture.Width(),
                                               picture.Height(), 4, &length);
    if (!png) return {};
    std::vector<std::uint8_t> file(png, png + length);
    STBIW_FREE(png);
    return file;
}

}  // namespace ztx::frontend
