// The pictures, tiles and sounds built into the program as resources.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

class QPainter;

namespace ztx::ui {

// A picture from the resources, e.g. "title.png"; the pixels of the key
// colour, if given, become transparent. A missing picture gives a null image.
QImage LoadPicture(const QString& name, std::optional<QRgb> transparentKey = std::nullopt);

// The raw bytes of a resource, e.g. "Energy.wav"; empty when missing.
QByteArray LoadAsset(const QString& name);

inline constexpr QRgb kPureGreen = 0xff00ff00;
inline constexpr QRgb kBlack = 0xff000000;

// The 39 tiles of 16 x 16 pixels, 4 to a row, with binary transparency.
class TileSheet {
public:
    static constexpr int kTileSize = 16;
    static constexpr int kTileCount = 39;

    TileSheet();
    explicit TileSheet(QImage sheet);

    // Draws tile `tile` with its top-left corner at (x, y); a number with no
    // tile draws nothing.
    void Draw(QPainter& painter, int x, int y, int tile) const;

private:
    QImage sheet_;
};

}  // namespace ztx::ui
