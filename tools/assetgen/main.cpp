// SPDX-License-Identifier: GPL-3.0-or-later
// assetgen OUTDIR: writes every picture and sound of the game into OUTDIR.
#include "Assets.h"
#include "Raster.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

using namespace ztx::assetgen;

namespace {

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() &&
           file.flush();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    const QImage title = MakeTitle();
    const QImage icon = MakeIcon();
    const std::vector<std::pair<const char*, QImage>> pictures = {
        {"tiles.png", MakeTileSheet()},
        {"background.png", MakeBackground()},
        {"title.png", title},
        {"glint1.png", MakeGlint(title, 1)},
        {"glint2.png", MakeGlint(title, 2)},
        {"glint3.png", MakeGlint(title, 3)},
        {"glint4.png", MakeGlint(title, 4)},
        {"header.png", MakeHeader()},
        {"frame.png", MakeFrame()},
        {"close.png", MakeCloseGlyph()},
        {"minimize.png", MakeMinimizeGlyph()},
        {"aboutball.png", MakeAboutBall()},
        {"icon.png", icon},
        {"font.png", MakeTextFont()},
    };
    const std::vector<std::pair<const char*, QByteArray>> files = {{"Energy.wav", MakeEnergyWave()},
                                                                   {"Default.wav", MakeDefaultWave()},
                                                                   {"icon.ico", MakeIconFile(icon)}};

    bool ok = true;
    for (const auto& [name, img] : pictures) {
        if (SavePng(img, out.filePath(name))) continue;
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out.filePath(name)));
        ok = false;
    }
    for (const auto& [name, bytes] : files) {
        if (WriteBytes(out.filePath(name), bytes)) continue;
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out.filePath(name)));
        ok = false;
    }
    return ok ? 0 : 1;
}
