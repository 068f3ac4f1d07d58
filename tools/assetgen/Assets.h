// SPDX-License-Identifier: GPL-3.0-or-later
// The makers of every picture and sound the game ships.
#pragma once

#include <QByteArray>
#include <QImage>

#include <array>

#include "board/CellCodes.h"

namespace ztx::assetgen {

// The game's name as the title and the header set it: four lines of two letters.
constexpr std::array<const char*, 4> kNameLines = {"AZ", "EN", "TR", "IX"};

QImage MakeTileSheet();
QImage BoardTile(int n);  // one 16 x 16 tile, see-through pixels with alpha 0

QImage MakeBackground();
QImage MakeTitle();
// Glint n (1 to 4) of the tagline's word, cut from the title picture.
QImage MakeGlint(const QImage& title, int n);
QImage MakeHeader();
QImage MakeFrame();
QImage MakeCloseGlyph();
QImage MakeMinimizeGlyph();
QImage MakeAboutBall();
QImage MakeIcon();
// The icon as a Windows .ico file: the picture at each size Windows asks for.
QByteArray MakeIconFile(const QImage& icon);
// The glyphs of the window's captions and labels, as a strip of cells.
QImage MakeTextFont();

QByteArray MakeEnergyWave();
QByteArray MakeDefaultWave();

}  // namespace ztx::assetgen
