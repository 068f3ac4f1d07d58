// SPDX-License-Identifier: GPL-3.0-or-later
// The pointer on the window. A mouse works as on the desktop. A touch or
// pen has one button: a tap clicks, a press held for half a second does what
// the right button does, and a touch that moves first paints as a drag.

const ZtxPointer = {
  longPress: 500,  // ms
  slop: 8,         // CSS pixels a touch may wander before it is a drag

  setUp() {
    const canvas = ZtxScreen.canvas;
    canvas.addEventListener('pointerdown', (event) => this.down(event));
    canvas.addEventListener('pointermove', (event) => this.move(event));
    canvas.addEventListener('pointerup', (event) => this.up(event));
    canvas.addEventListener('pointercancel', (event) => this.up(event));
    canvas.addEventListener('pointerleave', () => this.leave());
    canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  },

  down(event) {
    ZtxAudio.allow();
    if (!ZtxModal.free() || this.held) return;
    event.preventDefault();
    ZtxScreen.canvas.setPointerCapture(event.pointerId);
    this.held = { id: event.pointerId, at: ZtxScreen.windowPoint(event), x: event.clientX, y: event.clientY };
    if (event.pointerType === 'mouse') return this.press(event.button);
    // A touch waits to learn what it is.
    this.held.timer = setTimeout(() => this.press(2), this.longPress);
  },

  press(button) {
    const held = this.held;
    clearTimeout(held.timer);
    held.button = button;
    ZtxGame.call(() => Module._ztx_pointer_down(held.at.x, held.at.y, button));
  },

  move(event) {
    const held = this.held;
    if (held && held.id !== event.pointerId) return;
    if (held && held.button === undefined) {
      if (Math.hypot(event.clientX - held.x, event.clientY - held.y) < this.slop) return;
      this.press(0);
    }
    const at = ZtxScreen.windowPoint(event);
    ZtxGame.call(() => Module._ztx_pointer_move(at.x, at.y));
  },

  // Off the window with nothing held, the glyphs no longer show the
  // pointer over them, as on the desktop.
  leave() {
    if (!this.held) ZtxGame.call(() => Module._ztx_pointer_leave());
  },

  up(event) {
    const held = this.held;
    if (!held || held.id !== event.pointerId) return;
    if (held.button === undefined) this.press(0);
    this.held = null;
    const at = event.type === 'pointercancel' ? held.at : ZtxScreen.windowPoint(event);
    ZtxGame.call(() => Module._ztx_pointer_up(at.x, at.y, held.button));
  },
};
