// SPDX-License-Identifier: GPL-3.0-or-later
// A picture in memory, 32 bits a pixel, and the few ways the game draws one
// into another: fills, copies with binary transparency, and whole-pixel
// stretches. Pixel art only: nothing is ever blended or smoothed.
#pragma once

#include <cstdint>
#include <vector>

#include "frontend/Geometry.h"

namespace ztx::frontend {

// 0xAARRGGBB; alpha is 0 (clear) or 255.
using Argb = std::uint32_t;
inline constexpr Argb kClear = 0x00000000;
inline constexpr Argb kOpaqueBlack = 0xff000000;
constexpr Argb Opaque(int r, int g, int b) {
    return 0xff000000u | (static_cast<Argb>(r) << 16) | (static_cast<Argb>(g) << 8) | static_cast<Argb>(b);
}
constexpr bool IsClear(Argb pixel) { return (pixel >> 24) == 0; }

class IndexedImage;

class Image {
public:
    Image() = default;
    Image(int width, int height, Argb fill = kClear);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rect Bounds() const { return {0, 0, width_, height_}; }
    bool IsNull() const { return pixels_.empty(); }

    Argb Pixel(int x, int y) const { return pixels_[Index(x, y)]; }
    void SetPixel(int x, int y, Argb pixel) { pixels_[Index(x, y)] = pixel; }
    const Argb* Row(int y) const { return pixels_.data() + Index(0, y); }
    Argb* Row(int y) { return pixels_.data() + Index(0, y); }
    // Rows top to bottom, no padding: what a toolkit's 32-bit image wraps.
    const Argb* Data() const { return pixels_.data(); }

    // Fills the part of the rectangle inside the image.
    void Fill(const Rect& area, Argb colour);
    // Copies `source` part of `from` with its top-left at `at`, leaving the
    // pixels under clear ones alone; clipped to `clip` and to this image.
    void Draw(const Image& from, const Rect& source, Point at, const Rect& clip);
    void Draw(const Image& from, const Rect& source, Point at) { Draw(from, source, at, Bounds()); }
    void Draw(const Image& from, Point at) { Draw(from, from.Bounds(), at); }
    void Draw(const IndexedImage& from, const Rect& source, Point at, const Rect& clip);
    // Stretches the part over `target`, each pixel taken from the source
    // pixel under its centre, clear ones left out; clipped to `clip` and to
    // this image.
    void DrawScaled(const Image& from, const Rect& source, const Rect& target, const Rect& clip);
    void DrawScaled(const IndexedImage& from, const Rect& source, const Rect& target, const Rect& clip);
    // A part as a picture of its own.
    Image Copy(const Rect& area) const;
    // Every pixel of one colour becomes another.
    void Replace(Argb colour, Argb with);

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Argb> pixels_;
};

// A picture at one byte a pixel, a quarter of its size as an Image, each
// byte the place of its colour in a list of at most 256: the window's large
// pictures, and the board and palette drawn from the tiles.
class IndexedImage {
public:
    IndexedImage() = default;
    // The picture's colours after `first`, in the order met; null, with
    // only `first`, when they are more than 256.
    explicit IndexedImage(const Image& picture, std::vector<Argb> first = {})
        : IndexedImage(picture.Width(), picture.Height(), picture.Data(), std::move(first)) {}
    // The same from `width` x `height` pixels, row after row.
    IndexedImage(int width, int height, const Argb* pixels, std::vector<Argb> first = {});
    // A picture all of colour `fill` of the list.
    IndexedImage(int width, int height, std::vector<Argb> colours, std::uint8_t fill);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rect Bounds() const { return {0, 0, width_, height_}; }
    bool IsNull() const { return indices_.empty(); }
    const std::vector<Argb>& Colours() const { return colours_; }
    Argb Pixel(int x, int y) const { return colours_[indices_[Index(x, y)]]; }

    // The part of the rectangle inside the picture, as a picture of its own.
    IndexedImage Part(const Rect& area) const;
    // Fills the part of the rectangle inside the picture with colour `index`.
    void Fill(const Rect& area, std::uint8_t index);
    // Copies `source` part of `from`, whose colours are this picture's, with
    // its top-left at `at`, leaving the pixels under clear ones alone.
    void Draw(const IndexedImage& from, const Rect& source, Point at);

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Argb> colours_;
    std::vector<std::uint8_t> indices_;
};

}  // namespace ztx::frontend
