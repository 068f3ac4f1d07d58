// SPDX-License-Identifier: GPL-3.0-or-later
// What the pointer does on the painted window.
#include "frontend/WindowPointer.h"

#include <utility>

namespace ztx::frontend {

namespace {

unsigned Bit(MouseButton button) { return 1u << static_cast<unsigned>(button); }

}  // namespace

void WindowPointer::Press(Point at, MouseButton button) {
    const CabinetPart part = cabinet_.PartAt(at);
    // Once something is held, only more buttons on the board count.
    if (grip_ != Grip::None && !(grip_ == Grip::Board && part == CabinetPart::Board)) return;
    const bool left = button == MouseButton::Left;
    switch (part) {
        case CabinetPart::Wood:
            // Any button drags, the pressed point staying under the pointer.
            if (host_.HandDragToSystem(button)) return;
            grip_ = Grip::Drag;
            dragFrom_ = at;
            break;
        case CabinetPart::Close:
            if (!left) return;
            grip_ = Grip::Close;
            break;
        case CabinetPart::Minimize:
            if (!left) return;
            grip_ = Grip::Minimize;
            break;
        case CabinetPart::TitlePicture:
            if (!left) return;
            grip_ = Grip::TitlePicture;
            break;
        case CabinetPart::Board: {
            if (grip_ == Grip::None) host_.CapturePointer();
            grip_ = Grip::Board;
            boardButtons_ |= Bit(button);
            const Point p = Cabinet::OnBoard(at);
            return host_.Run([&] { game_.PressBoard(button, p.x, p.y); });
        }
        case CabinetPart::Palette: {
            const Point p = Cabinet::OnPalette(at);
            return host_.Run([&] { game_.PressPalette(p.x, p.y); });
        }
        default: return;
    }
    host_.CapturePointer();
    ShowGlyphLooks(part);
    host_.Present();
}

void WindowPointer::Move(Point at) {
    switch (grip_) {
        case Grip::Drag:
            // The window moves under the pointer until the pressed point is
            // back beneath it.
            if (at != dragFrom_) host_.MoveWindowBy({at.x - dragFrom_.x, at.y - dragFrom_.y});
            return;
        case Grip::Board: {
            const Point p = Cabinet::OnBoard(at);
            return host_.Run([&] { game_.DragOnBoard(p.x, p.y); });
        }
        default: ShowGlyphLooks(cabinet_.PartAt(at)); host_.Present();
    }
}

void WindowPointer::Release(Point at, MouseButton button) {
    const CabinetPart under = cabinet_.PartAt(at);
    const Grip released = grip_;
    if (released == Grip::Board) {
        // The board keeps the pointer while any button is still held on it.
        boardButtons_ &= ~Bit(button);
        if (boardButtons_ == 0) LetGo(under);
        const Point p = Cabinet::OnBoard(at);
        return host_.Run([&] { game_.ReleaseBoard(p.x, p.y); });
    }
    LetGo(under);
    // A click is a press and a release of the left button on the same part.
    const bool click = button == MouseButton::Left;
    if (click && released == Grip::TitlePicture && under == CabinetPart::TitlePicture)
        return host_.Run([this] { game_.StartNewGame(); });
    host_.Present();
    if (!click) return;
    if (released == Grip::Close && under == CabinetPart::Close) {
        host_.Close();
    } else if (released == Grip::Minimize && under == CabinetPart::Minimize) {
        host_.Minimize();
    }
}

void WindowPointer::Leave() {
    ShowGlyphLooks(CabinetPart::Outside);
    host_.Present();
}

void WindowPointer::CaptureLost() {
    if (grip_ == Grip::None) return;
    grip_ = Grip::None;
    boardButtons_ = 0;
    ShowGlyphLooks(CabinetPart::Outside);
    host_.Present();
}

void WindowPointer::LetGo(CabinetPart under) {
    if (std::exchange(grip_, Grip::None) != Grip::None) host_.ReleasePointer();
    ShowGlyphLooks(under);
}

void WindowPointer::ShowGlyphLooks(CabinetPart under) {
    // A held glyph looks pushed in only while the pointer is over it; while
    // anything is held, the other glyph does not light up.
    const auto look = [&](CabinetPart part, Grip holding) {
        const bool over = under == part && (grip_ == Grip::None || grip_ == holding);
        return GlyphLookFor(over, over && grip_ == holding);
    };
    cabinet_.SetCloseLook(look(CabinetPart::Close, Grip::Close));
    cabinet_.SetMinimizeLook(look(CabinetPart::Minimize, Grip::Minimize));
}

}  // namespace ztx::frontend
