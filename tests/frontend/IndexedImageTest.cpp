// SPDX-License-Identifier: GPL-3.0-or-later
// The window's large pictures kept at one byte a pixel draw exactly as the
// pictures they were made from, the board drawn from the tiles at one byte
// a pixel looks as one drawn at four, and a picture with too many colours
// for that is refused rather than drawn wrong.
#include <gtest/gtest.h>

#include "frontend/Image.h"
#include "frontend/PngCodec.h"
#include "frontend/TileSheet.h"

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

TEST(IndexedImageTest, DecodesAFileAsThePictureOfFourBytesAPixelWithItsKeyClear) {
    const Argb key = Opaque(3, 7, 9);
    Image picture = *DecodePng(EncodePng(Striped(23, 17, 200)));
    const IndexedImage indexed = DecodeIndexedPng(EncodePng(picture), key);
    picture.Replace(key, kClear);
    Image expected(23, 17, kOpaqueBlack), drawn(23, 17, kOpaqueBlack);
    expected.Draw(picture, {0, 0});
    drawn.Draw(indexed, indexed.Bounds(), {0, 0}, drawn.Bounds());
    EXPECT_TRUE(Same(drawn, expected));
    // A part, as the cabinet keeps of its wood.
    const IndexedImage part = indexed.Part({5, 4, 10, 20});
    ASSERT_EQ(part.Bounds(), (Rect{0, 0, 10, 13}));
    EXPECT_EQ(part.Pixel(9, 12), indexed.Pixel(14, 16));
    EXPECT_TRUE(DecodeIndexedPng({}, std::nullopt).IsNull());
}

TEST(IndexedImageTest, DrawsTheBoardAsAPictureOfFourBytesAPixel) {
    const TileSheet tiles(Striped(4 * TileSheet::kTileSize, 10 * TileSheet::kTileSize, 40));
    IndexedImage board = tiles.Blank({70, 50});
    Image expected(70, 50, kOpaqueBlack);
    const struct {
        int x, y, tile;
    } draws[] = {{0, 0, 5}, {8, 4, 21}, {60, 40, 39}, {-8, 30, 0}, {30, 30, 40}, {30, 30, -1}};
    for (const auto& draw : draws) {
        tiles.Draw(board, draw.x, draw.y, draw.tile);
        tiles.Draw(expected, draw.x, draw.y, draw.tile);
    }
    board.Fill({10, 10, 20, 5}, TileSheet::kBlack);
    expected.Fill({10, 10, 20, 5}, kOpaqueBlack);
    Image drawn(70, 50, kClear);
    drawn.Draw(board, board.Bounds(), {0, 0}, drawn.Bounds());
    EXPECT_TRUE(Same(drawn, expected));
}

TEST(IndexedImageTest, RefusesMoreColoursThanAByteHolds) {
    EXPECT_FALSE(IndexedImage(Striped(30, 30, 256)).IsNull());  // 255 opaque and clear
    EXPECT_TRUE(IndexedImage(Striped(30, 30, 257)).IsNull());
    EXPECT_TRUE(IndexedImage(Image()).IsNull());
    // Refused, a tile sheet still gives a black board.
    const TileSheet tooMany(Striped(30, 30, 300));
    IndexedImage board = tooMany.Blank({4, 4});
    tooMany.Draw(board, 0, 0, 0);
    EXPECT_EQ(board.Pixel(3, 3), kOpaqueBlack);
}

}  // namespace
}  // namespace ztx::frontend
