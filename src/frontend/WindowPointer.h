// SPDX-License-Identifier: GPL-3.0-or-later
// What the pointer does on the painted window, the same on every front end:
// presses, drags and releases on the board and the palette, a click on the
// title picture, the close and minimize glyphs (their looks, a press, a drag
// off and back, the release) and dragging the window by its wood. A front
// end turns its toolkit's mouse events into calls here, in window pixels,
// and carries out what the rules ask of it through WindowHost.
#pragma once

#include <functional>

#include "board/Game.h"
#include "frontend/Cabinet.h"
#include "frontend/Geometry.h"

namespace ztx::frontend {

// What a front end does for the pointer rules.
class WindowHost {
public:
    virtual ~WindowHost() = default;

    // Runs a handler of the game, then presents; a failure it raises goes to
    // the error box.
    virtual void Run(const std::function<void()>& handler) = 0;
    // Puts the parts of the cabinet's picture repainted since the last time
    // on the screen. Each pointer event presents once: by this or by Run.
    virtual void Present() = 0;
    // Every move and the release go to the window until the release, even
    // outside it. A toolkit that does so by itself leaves these alone.
    virtual void CapturePointer() {}
    virtual void ReleasePointer() {}
    // Offers a drag of the window to the window system, for systems that
    // move windows only themselves; true when it took the drag over.
    virtual bool HandDragToSystem(MouseButton) { return false; }
    virtual void MoveWindowBy(Point offset) = 0;
    virtual void Minimize() = 0;
    virtual void Close() = 0;
};

class WindowPointer {
public:
    WindowPointer(Cabinet& cabinet, Game& game, WindowHost& host)
        : cabinet_(cabinet), game_(game), host_(host) {}

    void Press(Point at, MouseButton button);
    void Move(Point at);
    void Release(Point at, MouseButton button);
    // The pointer left the window while no button held it.
    void Leave();
    // The window lost the pointer to another (a box, another program): what
    // was held is let go without doing anything.
    void CaptureLost();

private:
    // What a pressed button holds until it is released.
    enum class Grip { None, Drag, Close, Minimize, TitlePicture, Board };

    // Draws the glyphs' looks for the pointer over that part; presenting is
    // left to the event, which presents once.
    void ShowGlyphLooks(CabinetPart under);
    // Nothing is held any more: the pointer goes back to the window system.
    void LetGo(CabinetPart under);

    Cabinet& cabinet_;
    Game& game_;
    WindowHost& host_;
    Grip grip_ = Grip::None;
    Point dragFrom_;
    unsigned boardButtons_ = 0;  // one bit for each button held on the board
};

}  // namespace ztx::frontend
