// SPDX-License-Identifier: GPL-3.0-or-later
// The window's large pictures kept at one byte a pixel draw exactly as the
// pictures they were made from, and a picture with too many colours for
// that is refused rather than drawn wrong.
#include <gtest/gtest.h>

#include "frontend/Image.h"

namespace ztx::frontend {
namespace {

// A picture with clear pixels on a diagonal and `colours` colours in all.
Image Striped(int width, int height, int colours) {
    Image picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (x != y) picture.SetPixel(x, y, Opaque((x + y * width) % (colours - 1), 7, 9));
    return picture;
}

bool Same(const Image& a, const Image& b) {
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
    return true;
}

TEST(IndexedImageTest, DrawsAsThePictureItWasMadeFrom) {
    const Image picture = Striped(23, 17, 256);
    const IndexedImage indexed(picture);
    ASSERT_FALSE(indexed.IsNull());
    const Rect clip{3, 2, 30, 30};
    Image direct(40, 40, kOpaqueBlack), fromIndexed(40, 40, kOpaqueBlack);
    direct.Draw(picture, {2, 1, 20, 15}, {5, 4}, clip);
    fromIndexed.Draw(indexed, {2, 1, 20, 15}, {5, 4}, clip);
    EXPECT_TRUE(Same(direct, fromIndexed)) << "copied";
    direct.DrawScaled(picture, {0, 0, 23, 17}, {0, 0, 40, 31}, clip);
    fromIndexed.DrawScaled(indexed, {0, 0, 23, 17}, {0, 0, 40, 31}, clip);
    EXPECT_TRUE(Same(direct, fromIndexed)) << "stretched";
}

TEST(IndexedImageTest, RefusesMoreColoursThanAByteHolds) {
    EXPECT_FALSE(IndexedImage(Striped(30, 30, 256)).IsNull());  // 255 opaque and clear
    EXPECT_TRUE(IndexedImage(Striped(30, 30, 257)).IsNull());
    EXPECT_TRUE(IndexedImage(Image()).IsNull());
}

}  // namespace
}  // namespace ztx::frontend
