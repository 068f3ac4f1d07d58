// SPDX-License-Identifier: GPL-3.0-or-later
// The main window painted into one picture.
#include "frontend/Cabinet.h"

#include "board/PlayerTexts.h"
#include "frontend/Layout.h"
#include "frontend/PictureNames.h"

namespace ztx::frontend {

namespace {

// Keeps the window's state in layers and composes them into frame_ on demand. The setters change a
// surface, label, panel, button look or title state and queue the affected window rectangle
// through Invalidate; frame_ is not touched at that point. TakeRepainted paints the queued areas
// and hands them over, while UpToDate paints them and leaves the queue as it is. Repaint rebuilds
// an area from the bottom layer up, so a change that is not queued leaves stale pixels. PartAt
// answers hit tests from the same rectangles and panel state that painting uses.
Rect InPlayPanel(const Rect& r) { return r.Moved(kPlayPanel.TopLeft()); }
Rect InTitlePanel(const Rect& r) { return r.Moved(kTitlePanel.TopLeft()); }

// The cabinet picture's part that falls on the window: the rest would
// never be drawn. The picture reaches past the window on every side.
IndexedImage OnWindow(const IndexedImage& cabinet) {
    // The picture's position is given relative to the window, so negating it gives the window's
    // corner inside the picture.
    return cabinet.Part({-kCabinetPicture.left, -kCabinetPicture.top, kWindowSize.width, kWindowSize.height});
}

}  // namespace

// Being held wins over the mouse's position: a held button looks sunken even with the mouse off
// it.
GlyphLook GlyphLookFor(bool mouseOver, bool held) {
    if (held) return GlyphLook::Sunken;
    return mouseOver ? GlyphLook::Raised : GlyphLook::Flat;
}

// Members initialise in the order the class declares them, so tiles_ must be declared before
// board_ and palette_, which it creates.
Cabinet::Cabinet(const PictureBook& book)
    : wood_(OnWindow(book.LoadIndexed(pictures::kWood, kPureGreen))),
      close_(book.Load(pictures::kClose, kKeyBlack)),
      minimize_(book.Load(pictures::kMinimize, kKeyBlack)),
      font_(book.Load(pictures::kFont)),
      title_(book.LoadIndexed(pictures::kTitle)),
      header_(book.LoadIndexed(pictures::kHeader, kKeyBlack)),
      boardFrame_(book.LoadIndexed(pictures::kFrame)),
      tiles_(book.Load(pictures::kTiles)),
      outline_(MainWindowOutline()),
      board_(tiles_.Blank({kBoard.width, kBoard.height})),
      palette_(tiles_.Blank({kPalette.width, kPalette.height})),
      frame_(kWindowSize.width, kWindowSize.height) {
    for (int i = 0; i < kGlintCount; ++i) glints_[i] = book.Load(pictures::Glint(i + 1));
    for (std::size_t i = 0; i < labels_.size(); ++i) labels_[i] = std::string(kLabelStartTexts[i]);
    // Queues the whole window, so the first TakeRepainted paints and reports everything.
    Invalidate(frame_.Bounds());
}

std::vector<Rect> Cabinet::TakeRepainted() {
    std::vector<Rect> areas = std::move(repainted_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before new areas
    // are queued.
    repainted_.clear();
    for (const Rect& area : areas) Repaint(area);
    return areas;
}

// The queue stays, so a later TakeRepainted still reports these areas to its caller, at the cost
// of painting them again.
const Image& Cabinet::UpToDate() {
    for (const Rect& area : repainted_) Repaint(area);
    return frame_;
}

Rect Cabinet::SurfaceRect(Surface surface) {
    return InPlayPanel(surface == Surface::Board ? kBoard : kPalette);
}

const IndexedImage& Cabinet::SurfaceImage(Surface surface) const {
    return surface == Surface::Board ? board_ : palette_;
}

IndexedImage& Cabinet::SurfaceImage(Surface surface) { return surface == Surface::Board ? board_ : palette_; }

void Cabinet::FillRect(Surface surface, int left, int top, int right, int bottom) {
    // Right and bottom are exclusive. Clipping lets callers pass a rectangle larger than the
    // surface to wipe it whole.
    const Rect area = Rect{left, top, right - left, bottom - top}.Intersected(SurfaceImage(surface).Bounds());
    if (area.IsEmpty()) return;
    SurfaceImage(surface).Fill(area, TileSheet::kBlack);
    // The surface is kept current even while the title panel hides it; ShowPanel queues the whole
    // panel area when play comes back.
    if (panel_ == PanelId::Play) Invalidate(area.Moved(SurfaceRect(surface).TopLeft()));
}

void Cabinet::DrawTile(Surface surface, int x, int y, int tile) {
    const Rect area =
        Rect{x, y, TileSheet::kTileSize, TileSheet::kTileSize}.Intersected(SurfaceImage(surface).Bounds());
    if (area.IsEmpty()) return;
    // The tile is drawn at its unclipped position, so one that crosses an edge keeps its
    // alignment; the clipped area only decides what to queue.
    tiles_.Draw(SurfaceImage(surface), x, y, tile);
    if (panel_ == PanelId::Play) Invalidate(area.Moved(SurfaceRect(surface).TopLeft()));
}

void Cabinet::SetLabel(LabelId label, const std::string& text) {
    // The clock sets its label on every tick; only a change is worth a frame.
    std::string& shown = labels_[static_cast<int>(label)];
    if (shown == text) return;
    shown = text;
    if (panel_ == PanelId::Play) Invalidate(InPlayPanel(LabelRect(label)));
}

// True only when the play panel has just replaced the title panel; asking for the panel already
// shown gives false.
bool Cabinet::ShowPanel(PanelId panel) {
    if (panel == panel_) return false;
    panel_ = panel;
    // The union covers both panels, so what the old one leaves uncovered is repainted too.
    Invalidate(kPlayPanel.United(kTitlePanel));
    return panel == PanelId::Play;
}

Rect Cabinet::TitleShown() const {
    // A negative row count shows nothing instead of giving a rectangle of negative height.
    return InTitlePanel({kTitlePictureAt.x, kTitlePictureAt.y, kTitlePictureWidth, std::max(0, titleRows_)});
}

void Cabinet::SetTitleHeight(int rows) {
    if (rows == titleRows_) return;
    // Taken before the change, so a shrinking title is erased as well: going from 40 rows to 10
    // queues all 40.
    const Rect before = TitleShown();
    titleRows_ = rows;
    if (panel_ == PanelId::Title) Invalidate(before.United(TitleShown()));
}

void Cabinet::ShowGlint(int glint) {
    if (glint == glint_) return;
    glint_ = glint;
    if (panel_ == PanelId::Title) Invalidate(InTitlePanel(kGlint));
}

void Cabinet::SetCloseLook(GlyphLook look) {
    if (look == closeLook_) return;
    closeLook_ = look;
    Invalidate(kCloseButton);
}

void Cabinet::SetMinimizeLook(GlyphLook look) {
    if (look == minimizeLook_) return;
    minimizeLook_ = look;
    Invalidate(kMinimizeButton);
}

// The first match wins. The outline comes first because its cut-away parts belong to no control,
// and only the visible panel is tested.
CabinetPart Cabinet::PartAt(Point p) const {
    if (!OutlineContains(outline_, p)) return CabinetPart::Outside;
    if (kCloseButton.Contains(p)) return CabinetPart::Close;
    if (kMinimizeButton.Contains(p)) return CabinetPart::Minimize;
    if (panel_ == PanelId::Play && kPlayPanel.Contains(p)) {
        if (SurfaceRect(Surface::Board).Contains(p)) return CabinetPart::Board;
        if (SurfaceRect(Surface::Palette).Contains(p)) return CabinetPart::Palette;
        return CabinetPart::Inert;
    }
    if (panel_ == PanelId::Title && kTitlePanel.Contains(p)) {
        // Only the part of the title picture shown so far can be clicked.
        return TitleShown().Intersected(kTitlePanel).Contains(p) ? CabinetPart::TitlePicture
                                                                 : CabinetPart::Inert;
    }
    const Rect signature{kSignatureAt.x, kSignatureAt.y, font_.TextWidth(kSignature) * kLargeTextScale,
                         font_.Height() * kLargeTextScale};
    if (signature.Contains(p)) return CabinetPart::Inert;
    return CabinetPart::Wood;
}

// The result is not clamped: a point left of or above the board gives negative coordinates.
Point Cabinet::OnBoard(Point window) {
    const Rect board = SurfaceRect(Surface::Board);
    return {window.x - board.left, window.y - board.top};
}

Point Cabinet::OnPalette(Point window) {
    const Rect palette = SurfaceRect(Surface::Palette);
    return {window.x - palette.left, window.y - palette.top};
}

void Cabinet::Invalidate(const Rect& area) {
    const Rect inside = area.Intersected(frame_.Bounds());
    if (inside.IsEmpty()) return;
    // Merges with the first queued area it overlaps: 10 x 10 squares at (0,0) and (5,5) become one
    // 15 x 15 square. The grown area may then overlap another entry; those pixels are just painted
    // twice.
    for (Rect& known : repainted_) {
        if (!known.Intersected(inside).IsEmpty()) {
            known = known.United(inside);
            return;
        }
    }
    repainted_.push_back(inside);
}

// Bottom to top, as the window's parts lie over each other.
void Cabinet::Repaint(const Rect& area) {
    // Starts from transparent, so nothing of the previous picture shows through see-through parts
    // of the layers above.
    frame_.Fill(area, kClear);
    frame_.Draw(wood_, wood_.Bounds(), {0, 0}, area);
    PaintGlyphButton(kCloseButton, close_, closeLook_, area);
    PaintGlyphButton(kMinimizeButton, minimize_, minimizeLook_, area);
    // Drawing text takes no clip, so the whole signature is set again whenever the area touches
    // its band.
    if (!area.Intersected({kSignatureAt.x, kSignatureAt.y, frame_.Width(), font_.Height() * kLargeTextScale})
             .IsEmpty())
        font_.Draw(frame_, kSignatureAt, kSignature, kSignatureInk, kLargeTextScale);
    if (panel_ == PanelId::Play) {
        PaintPlayPanel(area);
    } else {
        PaintTitlePanel(area);
    }
    // Must come last, since the layers before it paint rectangles that take no account of the
    // outline.
    ClearOutsideOutline(area);
}

void Cabinet::PaintGlyphButton(const Rect& place, const Image& glyph, GlyphLook look, const Rect& area) {
    const Rect clip = place.Intersected(area);
    if (clip.IsEmpty()) return;
    const int push = look == GlyphLook::Sunken ? 1 : 0;
    // Centres the glyph in its button; a sunken one shifts a pixel right and down.
    const Point glyphAt{place.left + (place.width - glyph.Width()) / 2 + push,
                        place.top + (place.height - glyph.Height()) / 2 + push};
    frame_.Draw(glyph, glyph.Bounds(), glyphAt, clip);
    if (look == GlyphLook::Flat) return;
    // Swapping the light and dark edges turns the raised frame into a sunken one.
    const Argb topLeft = look == GlyphLook::Sunken ? kGlyphFrameDark : kGlyphFrameLight;
    const Argb bottomRight = look == GlyphLook::Sunken ? kGlyphFrameLight : kGlyphFrameDark;
    frame_.Fill(Rect{place.left, place.top, place.width, 1}.Intersected(clip), topLeft);
    frame_.Fill(Rect{place.left, place.top, 1, place.height}.Intersected(clip), topLeft);
    frame_.Fill(Rect{place.Right() - 1, place.top, 1, place.height}.Intersected(clip), bottomRight);
    frame_.Fill(Rect{place.left, place.Bottom() - 1, place.width, 1}.Intersected(clip), bottomRight);
}

void Cabinet::PaintPlayPanel(const Rect& area) {
    const Rect clip = kPlayPanel.Intersected(area);
    if (clip.IsEmpty()) return;
    frame_.Fill(clip, kOpaqueBlack);
    frame_.DrawScaled(header_, header_.Bounds(), InPlayPanel(kHeaderPicture), clip);
    frame_.Draw(boardFrame_, boardFrame_.Bounds(), InPlayPanel(kFramePicture).TopLeft(), clip);
    // The surfaces go on after the board's frame picture, so they cover it where the two overlap.
    for (const Surface surface : {Surface::Board, Surface::Palette}) {
        const Rect place = SurfaceRect(surface);
        frame_.Draw(SurfaceImage(surface), SurfaceImage(surface).Bounds(), place.TopLeft(), clip);
    }
    for (int i = 0; i < static_cast<int>(labels_.size()); ++i) {
        const Rect place = InPlayPanel(kLabels[i]);
        const Rect labelClip = place.Intersected(clip);
        if (labelClip.IsEmpty()) continue;
        // Drawn into its own picture first: a label shows only what fits it.
        Image label(place.width, place.height, kOpaqueBlack);
        font_.Draw(label, {0, 0}, labels_[i], kLabelInk, kLargeTextScale);
        frame_.Draw(label, label.Bounds(), place.TopLeft(), labelClip);
    }
}

void Cabinet::PaintTitlePanel(const Rect& area) {
    const Rect clip = kTitlePanel.Intersected(area);
    if (clip.IsEmpty()) return;
    frame_.Fill(clip, kOpaqueBlack);
    const Rect shown = TitleShown();
    // Source and target have the same height, so the title is uncovered from its top row down
    // without being stretched.
    frame_.Draw(title_, {0, 0, shown.width, shown.height}, shown.TopLeft(), clip);
    // Glints count from 1 and the array from 0; a number outside the range draws none.
    if (glint_ >= 1 && glint_ <= kGlintCount)
        frame_.Draw(glints_[glint_ - 1], glints_[glint_ - 1].Bounds(), InTitlePanel(kGlint).TopLeft(),
                    InTitlePanel(kGlint).Intersected(clip));
}

void Cabinet::ClearOutsideOutline(const Rect& area) {
    // Writes straight into the frame's rows without bounds checks, relying on Invalidate having
    // clipped the area to the frame.
    for (int y = area.top; y < area.Bottom(); ++y) {
        // A row takes the first outline rectangle that covers it, so the outline must have one run
        // per row. A row without a run keeps 0 and 0 and is cleared across the area.
        int inLeft = 0, inRight = 0;  // the row's run inside the outline; none below it
        for (const Rect& run : outline_) {
            if (y >= run.top && y < run.Bottom()) {
                inLeft = run.left;
                inRight = run.Right();
                break;
            }
        }
        Argb* row = frame_.Row(y);
        for (int x = area.left; x < area.Right(); ++x)
            if (x < inLeft || x >= inRight) row[x] = kClear;
    }
}

}  // namespace ztx::frontend
