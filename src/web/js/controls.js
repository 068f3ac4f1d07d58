// SPDX-License-Identifier: GPL-3.0-or-later
// The five push buttons on the wood, the only controls that take the
// keyboard. Each button's access key works as a letter alone: Alt and a
// letter belong to the browser on most systems.

const ZtxControls = {
  buttons: [],  // at their ids, in focus order
  keys: new Map(),

  setUp() {
    this.layer = document.getElementById('controls');
    // The buttons, menus and About box take the game's menu text height.
    document.documentElement.style.setProperty('--menu-text-height', ZtxLayout.menuTextHeight + 'px');
    document.addEventListener('keydown', (event) => this.onKey(event));
  },

  addButton(id, caption, rect) {
    const button = ZtxDom.make('button', 'push', this.layer);
    button.type = 'button';
    const key = ZtxDom.caption(button, caption);
    if (key) this.keys.set(key, button);
    ZtxDom.place(button, rect);
    button.addEventListener('click', () => this.press(id, button));
    this.buttons[id] = button;
    // Focused once the rest is laid out too: focus lays out the page.
    if (id === 0) queueMicrotask(() => button.focus());
  },

  press(id, button) {
    if (!ZtxModal.free()) return;
    ZtxAudio.allow();
    const control = ZtxLayout.buttons[id];
    switch (control.press) {
      case ZtxLayout.press.command: return ZtxGame.call(() => Module._ztx_press_button(id));
      case ZtxLayout.press.openMenu: return ZtxMenus.open(control.menu, button);
      case ZtxLayout.press.openAbout: return ZtxAbout.open();
    }
  },

  setInert(inert) {
    this.layer.querySelectorAll('button.push').forEach((button) => button.toggleAttribute('inert', inert));
  },

  onKey(event) {
    ZtxAudio.allow();
    if (ZtxModal.onKey(event)) return;
    if (event.altKey || event.ctrlKey || event.metaKey || event.key.length !== 1) return;
    const button = this.keys.get(event.key.toLowerCase());
    if (!button) return;
    event.preventDefault();
    button.focus();
    button.click();
  },
};
