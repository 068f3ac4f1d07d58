// SPDX-License-Identifier: GPL-3.0-or-later
// The outcome and error boxes. The game opens one and goes on at once; the
// page shows the boxes one after another, each until its OK is pressed, and
// tells the game as each closes. While any is open the game's timers are
// held and the window takes no input.

const ZtxBoxes = {
  queue: [],

  open(caption, text, error) {
    this.queue.push({ caption, text, error });
    if (this.queue.length === 1) this.show(this.queue[0]);
  },

  isOpen() {
    return this.queue.length > 0;
  },

  show(box) {
    const veil = ZtxDom.make('div', 'veil box-veil', document.body);
    const dialog = ZtxDom.make('section', 'box', veil);
    dialog.setAttribute('role', 'alertdialog');
    dialog.setAttribute('aria-modal', 'true');
    const caption = ZtxDom.make('h1', 'caption', dialog);
    caption.textContent = box.caption;
    caption.id = 'box-caption';
    dialog.setAttribute('aria-labelledby', caption.id);
    const body = ZtxDom.make('div', 'body', dialog);
    if (box.error) ZtxDom.make('span', 'error-sign', body).setAttribute('aria-hidden', 'true');
    const message = ZtxDom.make('p', 'message', body);
    message.textContent = box.text;
    const ok = ZtxDom.make('button', 'ok', ZtxDom.make('div', 'buttons', dialog));
    ok.type = 'button';
    ok.textContent = 'OK';
    const layer = {
      node: veil,
      focus: () => ok.focus(),
      onKey: (event) => {
        if (event.key === 'Escape') close();
      },
    };
    const close = () => {
      ZtxModal.remove(layer);
      veil.remove();
      this.queue.shift();
      ZtxGame.call(Module._ztx_box_closed);
      if (this.queue.length) this.show(this.queue[0]);
    };
    ok.addEventListener('click', close);
    ZtxModal.push(layer);
    layer.focus();
  },
};
