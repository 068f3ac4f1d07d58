// SPDX-License-Identifier: GPL-3.0-or-later
// The committed assets are exactly what the generator writes, file for file and
// byte for byte, and every file the game loads is there at its size.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include "AssetFiles.h"

namespace ztx::assets_test {
namespace {

// Runs the asset generator into temporary folders and inspects the committed files directly. The
// first test compares names and then bytes, and the second expects a failing exit code; the others
// check picture sizes, PNG chunks and the icon's directory and images. PngChunks serves the last
// two.
TEST(Regenerate, GeneratorReproducesTheCommittedFiles) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess gen;
    gen.start(ZTX_ASSETGEN, {out.path()});
    // The limit is two minutes, in milliseconds; a generator that could not be started fails here
    // too.
    ASSERT_TRUE(gen.waitForFinished(120000));
    ASSERT_EQ(gen.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(gen.exitCode(), 0) << gen.readAllStandardError().toStdString();

    const QStringList written = QDir(out.path()).entryList(QDir::Files, QDir::Name);
    // Only these kinds are listed here, while every file the generator wrote is listed above, so
    // an output of another kind fails the comparison. Both lists are sorted by name.
    const QStringList committed =
        QDir(ZTX_ASSETS_DIR).entryList({"*.png", "*.wav", "*.ico"}, QDir::Files, QDir::Name);
    EXPECT_EQ(written, committed);
    for (const QString& name : written)
        EXPECT_TRUE(FileBytes(out.filePath(name)) == FileBytes(AssetPath(qPrintable(name))))
            << name.toStdString() << " differs: run the regenerate-assets target";
}

TEST(Regenerate, UnwritableFolderFails) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A plain file stands where the path needs a folder, so "file/inside" cannot be created
    // whatever rights the user has.
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QProcess gen;
    gen.start(ZTX_ASSETGEN, {dir.filePath("file/inside")});
    ASSERT_TRUE(gen.waitForFinished(120000));
    EXPECT_NE(gen.exitCode(), 0);
}

TEST(Regenerate, PicturesHaveTheirSizes) {
    const struct {
        const char* name;
        int width, height;
    } cases[] = {{"tiles.png", 64, 160},  {"background.png", 606, 566}, {"title.png", 510, 382},
                 {"glint1.png", 122, 29}, {"glint2.png", 122, 29},      {"glint3.png", 122, 29},
                 {"glint4.png", 122, 29}, {"header.png", 432, 88},      {"frame.png", 536, 334},
                 {"close.png", 13, 11},   {"minimize.png", 13, 11},     {"aboutball.png", 344, 342},
                 {"icon.png", 256, 256}};
    for (const auto& c : cases) {
        // A picture that is missing or unreadable loads as a null image of size 0 x 0 and fails
        // the comparison.
        const QImage img(AssetPath(c.name));
        EXPECT_EQ(img.size(), QSize(c.width, c.height)) << c.name;
    }
}

// Chunk types of a PNG file in order; empty if it is not one.
QStringList PngChunks(const QByteArray& png) {
    QStringList chunks;
    if (!png.startsWith("\x89PNG\r\n\x1a\n")) return chunks;
    // Starts after the 8-byte signature and goes on while a length and a type can still be read.
    for (qsizetype at = 8; at + 8 <= png.size();) {
        const auto* p = reinterpret_cast<const unsigned char*>(png.constData() + at);
        // The length is big-endian. The first byte is widened before its shift, since a value of
        // 128 or more shifted by 24 would overflow an int.
        const qsizetype length = (qsizetype(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
        chunks << QString::fromLatin1(png.mid(at + 4, 4));
        // 12 covers the length, type and checksum fields, 4 bytes each: an IHDR of 13 bytes at 8
        // puts the next chunk at 33.
        at += 12 + length;
    }
    return chunks;
}

TEST(Regenerate, PngsCarryNoTimeOrText) {
    const QStringList allowed = {"IHDR", "PLTE", "tRNS", "pHYs", "IDAT", "IEND"};
    for (const QString& name : QDir(ZTX_ASSETS_DIR).entryList({"*.png"}, QDir::Files)) {
        const QStringList chunks = PngChunks(FileBytes(AssetPath(qPrintable(name))));
        // An empty list would pass the loop below without checking anything.
        ASSERT_FALSE(chunks.isEmpty()) << name.toStdString();
        for (const QString& chunk : chunks)
            EXPECT_TRUE(allowed.contains(chunk)) << name.toStdString() << ": " << chunk.toStdString();
    }
}

// The Windows icon holds the icon picture at each size, as 32-bit PNGs
// after a directory that says where each one is.
TEST(Regenerate, WindowsIconHoldsTheIconAtEachSize) {
    const QByteArray ico = FileBytes(AssetPath("icon.ico"));
    const QImage icon = QImage(AssetPath("icon.png")).convertToFormat(QImage::Format_ARGB32);
    auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(ico.constData() + at); };
    auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(ico.constData() + at); };
    // The lambdas do not check bounds, so the 6-byte header must be there before it is read.
    ASSERT_GE(ico.size(), 6);
    EXPECT_EQ(u16(0), 0);
    EXPECT_EQ(u16(2), 1);
    QList<int> sizes;
    for (int i = 0; i < u16(4); ++i) {
        const qsizetype entry = 6 + 16 * i;
        // One byte cannot hold 256, so the format writes it as 0.
        const int size = quint8(ico[entry]) == 0 ? 256 : quint8(ico[entry]);
        sizes << size;
        EXPECT_EQ(u16(entry + 6), 32);
        const QByteArray png = ico.mid(u32(entry + 12), u32(entry + 8));
        // mid() cuts short at the end of the file, so an entry pointing past it shows up as a
        // wrong size.
        ASSERT_EQ(png.size(), qsizetype(u32(entry + 8))) << size;
        EXPECT_EQ(PngChunks(png).first(), "IHDR") << size;
        // The signature, length and type take 16 bytes, width and height 8 more; the bit depth is
        // then at 24 and the colour type at 25, where 6 is RGBA.
        EXPECT_EQ(quint8(png[24 + 1]), 6) << size << ": not RGBA";  // IHDR's colour type
        const QImage image = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(image, icon.scaled(size, size)) << size;
    }
    // The order of the entries counts as well as the sizes.
    EXPECT_EQ(sizes, (QList<int>{16, 24, 32, 48, 64, 256}));
}

}  // namespace
}  // namespace ztx::assets_test
