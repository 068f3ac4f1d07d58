// SPDX-License-Identifier: GPL-3.0-or-later
// assetgen OUTDIR: writes every picture and sound of the game into OUTDIR.
#include "Assets.h"
#include "Raster.h"
#include "frontend/Layout.h"
#include "frontend/PictureNames.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace ztx::assetgen;

namespace {

// Builds the whole asset set in memory, then writes it out in two passes: pictures through
// SavePng, sound and icon bytes through WriteBytes. Both lists pair a file name with its content,
// so a new asset needs only a new entry. A bad argument count or an output folder that can't be
// made ends the run before anything is drawn.
bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A write may only fill the buffer, so the flush brings out a late failure, such as a full
    // disk, while it can still be returned.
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
    // mkpath also makes missing parent folders and succeeds if the folder is already there.
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    // Kept in a variable because the glints below are cut from this same picture.
    const QImage title = MakeTitle();
    const QImage icon = MakeIcon();
    namespace names = ztx::frontend::pictures;
    std::vector<std::pair<std::string, QImage>> pictures = {
        {std::string(names::kTiles), MakeTileSheet()},
        {std::string(names::kWood), MakeBackground()},
        {std::string(names::kTitle), title},
        {std::string(names::kHeader), MakeHeader()},
        {std::string(names::kFrame), MakeFrame()},
        {std::string(names::kClose), MakeCloseGlyph()},
        {std::string(names::kMinimize), MakeMinimizeGlyph()},
        {std::string(names::kAboutBall), MakeAboutBall()},
        {std::string(names::kIcon), icon},
        {std::string(names::kFont), MakeTextFont()},
    };
    // Numbers start at 1 because MakeGlint flips its cut for 1, 2 and 3 and returns it upright for
    // any other number.
    for (int glint = 1; glint <= ztx::frontend::kGlintCount; ++glint)
        pictures.emplace_back(names::Glint(glint), MakeGlint(title, glint));
    const std::vector<std::pair<const char*, QByteArray>> files = {{"Energy.wav", MakeEnergyWave()},
                                                                   {"Default.wav", MakeDefaultWave()},
                                                                   {"icon.ico", MakeIconFile(icon)}};

    // One failed file is reported and the rest are still written; the failure shows only in the
    // exit status.
    bool ok = true;
    for (const auto& [name, img] : pictures) {
        const QString path = out.filePath(QString::fromStdString(name));
        if (SavePng(img, path)) continue;
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        ok = false;
    }
    for (const auto& [name, bytes] : files) {
        if (WriteBytes(out.filePath(name), bytes)) continue;
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out.filePath(name)));
        ok = false;
    }
    return ok ? 0 : 1;
}
