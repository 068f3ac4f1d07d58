// `ztx render FILE -o OUT.png [--scale N] [--tiles SHEET.png]`: the board as
// the game draws it, from the shipped tile sheet, scaled by nearest
// neighbour.
#include <QImage>
#include <QPainter>
#include <charconv>
#include <iostream>
#include <string>

#include "SimPlatform.h"
#include "Subcommands.h"
#include "board/CellCodes.h"
#include "board/Failure.h"
#include "board/Game.h"

namespace ztx::tool {
namespace {

constexpr int kBoardWidth = 480;
constexpr int kBoardHeight = 288;
constexpr int kTileSize = 16;
constexpr int kSheetColumns = 4;

// The scripted platform, but the board is painted into a picture.
class PicturePlatform : public sim::SimPlatform {
public:
    explicit PicturePlatform(const QImage& sheet)
        : SimPlatform(".", nullptr), sheet_(sheet), board_(kBoardWidth, kBoardHeight, QImage::Format_ARGB32) {
        board_.fill(Qt::black);
    }

    void FillRect(Surface surface, int left, int top, int right, int bottom) override {
        if (surface != Surface::Board) return;
        QPainter(&board_).fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), Qt::black);
    }

    void DrawTile(Surface surface, int x, int y, int tile) override {
        if (surface != Surface::Board || tile < 0 || tile >= kTileCount) return;
        const QRect source((tile % kSheetColumns) * kTileSize, (tile / kSheetColumns) * kTileSize, kTileSize,
                           kTileSize);
        QPainter(&board_).drawImage(QPoint(x, y), sheet_, source);
    }

    const QImage& board() const { return board_; }

private:
    QImage sheet_;
    QImage board_;
};

struct RenderOptions {
    std::string file;
    std::string out;
    std::string tiles = ZTX_TILE_SHEET;
    int scale = 1;
};

bool ParseOptions(int argc, char** argv, RenderOptions& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "-o" && hasValue) {
            options.out = argv[++i];
        } else if (arg == "--tiles" && hasValue) {
            options.tiles = argv[++i];
        } else if (arg == "--scale" && hasValue) {
            const std::string value = argv[++i];
            const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), options.scale);
            if (ec != std::errc() || ptr != value.data() + value.size() || options.scale < 1 || options.scale > 16)
                return false;
        } else if (options.file.empty() && arg.rfind("-", 0) != 0) {
            options.file = arg;
        } else {
            return false;
        }
    }
    return !options.file.empty() && !options.out.empty();
}

}  // namespace

int RunRender(int argc, char** argv) {
    RenderOptions options;
    if (!ParseOptions(argc, argv, options)) {
        std::cerr << "usage: ztx render FILE -o OUT.png [--scale N] [--tiles SHEET.png]\n";
        return 2;
    }
    const QImage sheet(QString::fromStdString(options.tiles));
    if (sheet.isNull()) {
        std::cerr << "ztx render: cannot read the tile sheet " << options.tiles << '\n';
        return 1;
    }
    PicturePlatform picture(sheet.convertToFormat(QImage::Format_ARGB32));
    Game game(picture);
    game.FormCreate();
    try {
        game.LoadScreen(options.file);  // draws the whole board
    } catch (const Failure& failure) {
        std::cerr << "ztx render: " << failure.what() << '\n';
        return 1;
    }
    const QImage scaled = picture.board().scaled(kBoardWidth * options.scale, kBoardHeight * options.scale,
                                                 Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!scaled.save(QString::fromStdString(options.out), "PNG")) {
        std::cerr << "ztx render: cannot write " << options.out << '\n';
        return 1;
    }
    return 0;
}

}  // namespace ztx::tool
