// SPDX-License-Identifier: GPL-3.0-or-later
// A picture in memory and the game's ways of drawing one into another.
#include "frontend/Image.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace ztx::frontend {

// A negative size counts as zero and gives a null image. The pixel count uses the clamped members,
// so width_ and height_ must stay declared before pixels_. Both are widened before multiplying,
// which keeps the product from overflowing an int.
Image::Image(int width, int height, Argb fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

void Image::Fill(const Rect& area, Argb colour) {
    // Row and fill_n check nothing, so the clipping must come first. Without overlap the result is
    // an empty rectangle at 0, 0 and the loop does not run.
    const Rect clipped = area.Intersected(Bounds());
    for (int y = clipped.top; y < clipped.Bottom(); ++y)
        std::fill_n(Row(y) + clipped.left, clipped.width, colour);
}

namespace {

// Both kinds of picture are drawn by the same two loops.
template <class Picture>
void DrawPart(Image& into, const Picture& from, const Rect& source, Point at, const Rect& clip) {
    const Rect part = source.Intersected(from.Bounds());
    // The shift comes from the source as asked for, not from the clipped part, so cutting the
    // source does not move the picture. With source {-2, 0, 10, 10} drawn at 5, 5 the shift is 7,
    // 5: the part starts at column 0 and lands at column 7, where it belongs.
    const Point shift{at.x - source.left, at.y - source.top};
    const Rect target = part.Moved(shift).Intersected(into.Bounds()).Intersected(clip);
    for (int y = target.top; y < target.Bottom(); ++y) {
        Argb* out = into.Row(y);
        for (int x = target.left; x < target.Right(); ++x) {
            const Argb pixel = from.Pixel(x - shift.x, y - shift.y);
            if (!IsClear(pixel)) out[x] = pixel;
        }
    }
}

template <class Picture>
void DrawPartScaled(Image& into, const Picture& from, const Rect& source, const Rect& target,
                    const Rect& clip) {
    // Also keeps the divisions below from dividing by zero.
    if (source.IsEmpty() || target.IsEmpty()) return;
    const Rect visible = target.Intersected(into.Bounds()).Intersected(clip);
    for (int y = visible.top; y < visible.Bottom(); ++y) {
        // Works in half pixels to find the source row under the target row's centre. Three rows
        // stretched to six give 0, 0, 1, 1, 2, 2; four shrunk to two give 1 and 3. It measures
        // from the whole target, not the visible part, so repainting a small area picks the same
        // pixels as painting everything.
        const int sy = source.top + ((2 * (y - target.top) + 1) * source.height) / (2 * target.height);
        // The source may reach beyond its picture; target rows that fall there keep what they had.
        if (sy < 0 || sy >= from.Height()) continue;
        Argb* out = into.Row(y);
        for (int x = visible.left; x < visible.Right(); ++x) {
            const int sx = source.left + ((2 * (x - target.left) + 1) * source.width) / (2 * target.width);
            if (sx < 0 || sx >= from.Width()) continue;
            const Argb pixel = from.Pixel(sx, sy);
            if (!IsClear(pixel)) out[x] = pixel;
        }
    }
}

}  // namespace

void Image::Draw(const Image& from, const Rect& source, Point at, const Rect& clip) {
    DrawPart(*this, from, source, at, clip);
}

void Image::Draw(const IndexedImage& from, const Rect& source, Point at, const Rect& clip) {
    DrawPart(*this, from, source, at, clip);
}

void Image::DrawScaled(const Image& from, const Rect& source, const Rect& target, const Rect& clip) {
    DrawPartScaled(*this, from, source, target, clip);
}

void Image::DrawScaled(const IndexedImage& from, const Rect& source, const Rect& target, const Rect& clip) {
    DrawPartScaled(*this, from, source, target, clip);
}

// The result has the full size asked for, even where the area reaches outside this image. It
// starts out clear, so those pixels, and the clear ones Draw skips, stay clear.
Image Image::Copy(const Rect& area) const {
    Image part(area.width, area.height);
    part.Draw(*this, area, {0, 0});
    return part;
}

// Compares all 32 bits, alpha included: an opaque black does not match a clear one.
void Image::Replace(Argb colour, Argb with) { std::replace(pixels_.begin(), pixels_.end(), colour, with); }

IndexedImage::IndexedImage(int width, int height, const Argb* pixels, std::vector<Argb> first)
    : colours_(std::move(first)) {
    // Remembered so that a picture with too many colours can drop those added after the given
    // ones.
    const std::size_t given = colours_.size();
    std::unordered_map<Argb, std::uint8_t> indexOf;
    // A colour listed twice keeps its first place, and pixels of that colour use it.
    for (std::size_t i = 0; i < colours_.size(); ++i)
        indexOf.try_emplace(colours_[i], static_cast<std::uint8_t>(i));
    const std::size_t count =
        static_cast<std::size_t>(std::max(0, width)) * static_cast<std::size_t>(std::max(0, height));
    std::vector<std::uint8_t> indices;
    indices.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Offers the next free place, which is taken only if the colour is new. With 256 colours
        // listed the cast wraps to 0, but the test below returns before that value is used.
        auto [known, added] = indexOf.try_emplace(pixels[i], static_cast<std::uint8_t>(colours_.size()));
        if (added) {
            // Holds once 256 colours are listed and another turns up. The sizes and indices are
            // set only at the end, so returning here leaves a null picture.
            if (colours_.size() > std::numeric_limits<std::uint8_t>::max()) {
                colours_.resize(given);
                return;
            }
            colours_.push_back(pixels[i]);
        }
        indices.push_back(known->second);
    }
    // Without pixels both sizes stay 0, even if one of them was positive; the colour list is kept.
    if (count == 0) return;
    width_ = width;
    height_ = height;
    indices_ = std::move(indices);
}

IndexedImage IndexedImage::Part(const Rect& area) const {
    const Rect part = area.Intersected(Bounds());
    // Takes the whole colour list, used or not, so the bytes can be copied over without
    // renumbering.
    IndexedImage copy(part.width, part.height, colours_, 0);
    for (int y = 0; y < part.height; ++y)
        std::copy_n(indices_.begin() + static_cast<std::ptrdiff_t>(Index(part.left, part.top + y)),
                    part.width, copy.indices_.begin() + static_cast<std::ptrdiff_t>(copy.Index(0, y)));
    return copy;
}

// `fill` must be a place in `colours`, since Pixel looks it up unchecked. The members' declared
// order matters here too: the sizes are clamped before they count the indices.
IndexedImage::IndexedImage(int width, int height, std::vector<Argb> colours, std::uint8_t fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      colours_(std::move(colours)),
      indices_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

void IndexedImage::Fill(const Rect& area, std::uint8_t index) {
    const Rect clipped = area.Intersected(Bounds());
    for (int y = clipped.top; y < clipped.Bottom(); ++y)
        std::fill_n(indices_.begin() + static_cast<std::ptrdiff_t>(Index(clipped.left, y)), clipped.width,
                    index);
}

void IndexedImage::Draw(const IndexedImage& from, const Rect& source, Point at) {
    const Rect part = source.Intersected(from.Bounds());
    const Point shift{at.x - source.left, at.y - source.top};
    const Rect target = part.Moved(shift).Intersected(Bounds());
    for (int y = target.top; y < target.Bottom(); ++y) {
        for (int x = target.left; x < target.Right(); ++x) {
            // The byte is copied as it is and only its clearness is looked up in the other
            // picture's list. Both lists must therefore agree place by place: a 3 written here
            // shows this picture's colour 3.
            const std::uint8_t index = from.indices_[from.Index(x - shift.x, y - shift.y)];
            if (!IsClear(from.colours_[index])) indices_[Index(x, y)] = index;
        }
    }
}

}  // namespace ztx::frontend
