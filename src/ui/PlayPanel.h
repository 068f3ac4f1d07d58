// SPDX-License-Identifier: GPL-3.0-or-later
// The play panel: header and frame pictures, the board, the palette and the
// four status labels; used for playing and for the screen designer.
#pragma once

#include <QWidget>
#include <array>

#include "board/Platform.h"
#include "frontend/TileSheet.h"
#include "ui/Assets.h"

namespace ztx::ui {

class PaintSurface;
class TextLabel;

class PlayPanel : public QWidget {
    Q_OBJECT
public:
    explicit PlayPanel(QWidget* parent);

    PaintSurface& Board() const { return *board_; }
    PaintSurface& Palette() const { return *palette_; }
    TextLabel& Label(LabelId label) const { return *labels_[static_cast<int>(label)]; }
    // Shows what the game drew on the board and the palette.
    void Present() const;

private:
    // A label showing its text from before the first game.
    TextLabel* MakeLabel(LabelId id, const QRect& geometry);

    frontend::TileSheet tiles_{Pictures().Load("tiles.png")};
    PaintSurface* board_;
    PaintSurface* palette_;
    std::array<TextLabel*, 4> labels_{};  // in LabelId order
};

}  // namespace ztx::ui
