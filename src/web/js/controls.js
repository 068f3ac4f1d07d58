// SPDX-License-Identifier: GPL-3.0-or-later
// The five push buttons on the wood, the only controls that take the
// keyboard. Each button's access key works as a letter alone: Alt and a
// letter belong to the browser on most systems.

const ZtxControls = {
  buttons: [],  // in ButtonId order: Play Game, Start Screen, Difficulty, Designer, About
  keys: new Map(),

  setUp() {
    this.layer = document.getElementById('controls');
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
    switch (id) {
      case 0: return ZtxGame.call(Module._ztx_play_game);
      case 1: case 2: case 3: return ZtxMenus.open(id - 1, button);
      case 4: return ZtxAbout.open();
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
