// SPDX-License-Identifier: GPL-3.0-or-later
// Painting the board into a QImage through the game's own drawing.
#include "BoardPicture.h"

#include <QPainter>

#include "SimPlatform.h"
#include "board/CellCodes.h"
#include "board/Game.h"
#include "tiles/TileSheet.h"

namespace ztx {
namespace {

// The scripted platform, but the board is painted into a picture.
class PicturePlatform : public sim::SimPlatform {
public:
    explicit PicturePlatform(const QImage& sheet)
        : SimPlatform(".", nullptr),
          sheet_(sheet.convertToFormat(QImage::Format_ARGB32)),
          board_(kBoardWidth, kBoardHeight, QImage::Format_ARGB32) {
        board_.fill(Qt::black);
    }

    void FillRect(Surface surface, int left, int top, int right, int bottom) override {
        if (surface != Surface::Board) return;
        QPainter(&board_).fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), Qt::black);
    }

    void DrawTile(Surface surface, int x, int y, int tile) override {
        if (surface != Surface::Board) return;
        QPainter painter(&board_);
        sheet_.Draw(painter, x, y, tile);
    }

    const QImage& board() const { return board_; }

private:
    TileSheet sheet_;
    QImage board_;
};

}  // namespace

QImage DrawBoardPicture(const std::string& screenFile, const QImage& sheet, int scale) {
    PicturePlatform picture(sheet);
    Game game(picture);
    game.StartUp();
    game.LoadScreen(screenFile);  // draws the whole board
    return picture.board().scaled(kBoardWidth * scale, kBoardHeight * scale, Qt::IgnoreAspectRatio,
                                  Qt::FastTransformation);
}

}  // namespace ztx
