// SPDX-License-Identifier: GPL-3.0-or-later
// Painting the board into a picture through the game's own drawing.
#include "BoardPicture.h"

#include "SimPlatform.h"
#include "board/CellCodes.h"
#include "board/Game.h"
#include "frontend/TileSheet.h"

namespace ztx {
namespace {

using frontend::Image;

// The scripted platform, but the board is painted into a picture.
class PicturePlatform : public sim::SimPlatform {
public:
    explicit PicturePlatform(const Image& sheet)
        : SimPlatform(".", nullptr),
          sheet_(sheet),
          board_(kBoardWidth, kBoardHeight, frontend::kOpaqueBlack) {}

    void FillRect(Surface surface, int left, int top, int right, int bottom) override {
        if (surface != Surface::Board) return;
        board_.Fill({left, top, right - left, bottom - top}, frontend::kOpaqueBlack);
    }

    void DrawTile(Surface surface, int x, int y, int tile) override {
        if (surface != Surface::Board) return;
        sheet_.Draw(board_, x, y, tile);
    }

    const Image& board() const { return board_; }

private:
    frontend::TileSheet sheet_;
    Image board_;
};

}  // namespace

Image DrawBoardPicture(const std::string& screenFile, const Image& sheet, int scale) {
    PicturePlatform picture(sheet);
    Game game(picture);
    game.StartUp();
    game.LoadScreen(screenFile);  // draws the whole board
    Image scaled(kBoardWidth * scale, kBoardHeight * scale);
    scaled.DrawScaled(picture.board(), picture.board().Bounds(), scaled.Bounds(), scaled.Bounds());
    return scaled;
}

}  // namespace ztx
