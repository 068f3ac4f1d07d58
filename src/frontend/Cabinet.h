// SPDX-License-Identifier: GPL-3.0-or-later
// The main window painted into one picture, for front ends that put pixels
// on the screen themselves: the wooden cabinet, its close and minimize
// glyphs, the signature, and the title or play panel with the board, the
// palette and the labels. It keeps what the game last drew, repaints only
// what changed, and says which part of the window a point is on. The push
// buttons are the front end's own controls, laid out from Layout.h.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "board/Platform.h"
#include "frontend/BitmapFont.h"
#include "frontend/Image.h"
#include "frontend/Pictures.h"
#include "frontend/Shapes.h"
#include "frontend/TileSheet.h"

namespace ztx::frontend {

// What lies under a point of the window.
enum class CabinetPart {
    Outside,  // beyond the outline: not the window's
    Wood,     // the cabinet picture: dragging moves the window
    Close,
    Minimize,
    TitlePicture,  // its shown rows start a game
    Board,
    Palette,
    Inert,  // a panel, a label or the signature: nothing happens
};

// The close and minimize glyphs: a thin raised frame while the mouse is
// over one, a sunken frame and the glyph pushed in while it is held.
enum class GlyphLook { Flat, Raised, Sunken };
GlyphLook GlyphLookFor(bool mouseOver, bool held);

class Cabinet {
public:
    // Decodes every picture the window shows, once: at one byte a pixel the
    // large ones together take less than decoding one of them again would.
    explicit Cabinet(const PictureBook& book);

    // The whole window, clear outside its outline.
    const Image& Frame() const { return frame_; }
    // The parts repainted since the last call, in window pixels. Front ends
    // put these on the screen.
    std::vector<Rect> TakeRepainted();
    // The whole window with everything drawn so far painted in; the parts
    // stay listed for TakeRepainted.
    const Image& UpToDate();

    // What the game draws, in the surface's own pixels.
    void FillRect(Surface surface, int left, int top, int right, int bottom);
    void DrawTile(Surface surface, int x, int y, int tile);
    void SetLabel(LabelId label, const std::string& text);
    // True when the play panel has just come into view.
    bool ShowPanel(PanelId panel);
    void SetTitleHeight(int rows);
    void ShowGlint(int glint);
    void SetCloseLook(GlyphLook look);
    void SetMinimizeLook(GlyphLook look);

    PanelId Panel() const { return panel_; }
    const std::string& Label(LabelId label) const { return labels_[static_cast<int>(label)]; }
    CabinetPart PartAt(Point window) const;
    // A window point in the board's or the palette's own pixels.
    static Point OnBoard(Point window);
    static Point OnPalette(Point window);

private:
    const IndexedImage& SurfaceImage(Surface surface) const;
    IndexedImage& SurfaceImage(Surface surface);
    static Rect SurfaceRect(Surface surface);
    Rect TitleShown() const;
    void Invalidate(const Rect& area);
    void Repaint(const Rect& area);
    void PaintGlyphButton(const Rect& place, const Image& glyph, GlyphLook look, const Rect& area);
    void PaintPlayPanel(const Rect& area);
    void PaintTitlePanel(const Rect& area);
    void ClearOutsideOutline(const Rect& area);

    // Pictures.
    IndexedImage wood_;  // only the part on the window
    Image close_, minimize_;
    std::array<Image, 4> glints_;
    BitmapFont font_;
    IndexedImage title_, header_, boardFrame_;
    TileSheet tiles_;
    Outline outline_;

    // State.
    PanelId panel_ = PanelId::Title;
    int titleRows_ = 0;
    int glint_ = 0;
    GlyphLook closeLook_ = GlyphLook::Flat;
    GlyphLook minimizeLook_ = GlyphLook::Flat;
    std::array<std::string, 4> labels_;  // in LabelId order
    IndexedImage board_, palette_;       // in the tiles' colours

    Image frame_;
    std::vector<Rect> repainted_;
};

}  // namespace ztx::frontend
