// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: the ball picture cut to its ellipse, with its lines of
// text and an OK button, over the window. It takes the window's input while
// it is open, but play goes on behind it. Its ball drags it, and it opens
// again where it was left; only OK closes it.

const ZtxAbout = {
  texts: [],

  setPicture(rgba, width, height) {
    this.picture = { rgba, width, height };
  },

  addText(text, rect, lines, pixelHeight, bold) {
    this.texts.push({ text, rect, lines, pixelHeight, bold });
  },

  setButton(caption, rect) {
    this.button = { caption, rect };
  },

  build() {
    const veil = ZtxDom.make('div', 'veil about-veil', document.body);
    const box = ZtxDom.make('div', 'about', ZtxDom.make('div', 'window-layer', veil));
    box.style.width = this.picture.width + 'px';
    box.style.height = this.picture.height + 'px';
    const ball = ZtxDom.make('canvas', 'ball', box);
    ball.width = this.picture.width;
    ball.height = this.picture.height;
    const pixels = new Uint8ClampedArray(this.picture.rgba.buffer);
    ball.getContext('2d', ZtxCanvasOptions).putImageData(new ImageData(pixels, this.picture.width, this.picture.height), 0, 0);
    for (const line of this.texts) {
      const label = ZtxDom.make('div', 'label', box);
      label.textContent = line.text;
      label.style.fontSize = line.pixelHeight + 'px';
      label.style.height = line.lines * Math.ceil(line.pixelHeight * 1.2) + 'px';
      if (line.bold) label.classList.add('bold');
      ZtxDom.place(label, line.rect);
    }
    const ok = ZtxDom.make('button', 'push', box);
    ok.type = 'button';
    const key = ZtxDom.caption(ok, this.button.caption);
    ZtxDom.place(ok, this.button.rect);
    ok.addEventListener('click', () => this.close());
    this.dragWith(ball, box);
    this.layer = {
      node: veil,
      focus: () => ok.focus(),
      onKey: (event) => {
        if (event.key.toLowerCase() === key && !event.altKey && !event.ctrlKey && !event.metaKey) ok.click();
      },
    };
    return { veil, box };
  },

  open() {
    if (!this.shown) {
      // The game describes the box when it first opens, not at start.
      Module._ztx_describe_about();
      this.shown = this.build();
    }
    const { veil, box } = this.shown;
    if (!this.offset) {
      // First shown in the middle of the window.
      this.offset = {
        x: Math.floor((ZtxScreen.width - this.picture.width) / 2),
        y: Math.floor((ZtxScreen.height - this.picture.height) / 2),
      };
    }
    ZtxDom.place(box, this.offset);
    veil.hidden = false;
    ZtxModal.push(this.layer);
    this.layer.focus();
  },

  close() {
    this.shown.veil.hidden = true;
    ZtxModal.remove(this.layer);
  },

  // Outside its ellipse the box is not there: its pixels are clear.
  onBall(event, handle) {
    const box = handle.getBoundingClientRect();
    const x = Math.floor((event.clientX - box.left) / ZtxScreen.cssScale);
    const y = Math.floor((event.clientY - box.top) / ZtxScreen.cssScale);
    return this.picture.rgba[(y * this.picture.width + x) * 4 + 3] !== 0;
  },

  // The pressed point of the ball stays under the pointer.
  dragWith(handle, box) {
    let from = null;
    handle.addEventListener('pointerdown', (event) => {
      if (!this.onBall(event, handle)) return;
      from = { x: event.clientX, y: event.clientY, offset: { x: this.offset.x, y: this.offset.y } };
      handle.setPointerCapture(event.pointerId);
    });
    handle.addEventListener('pointermove', (event) => {
      if (!from) return;
      this.offset = {
        x: Math.round(from.offset.x + (event.clientX - from.x) / ZtxScreen.cssScale),
        y: Math.round(from.offset.y + (event.clientY - from.y) / ZtxScreen.cssScale),
      };
      ZtxDom.place(box, this.offset);
    });
    const stop = () => (from = null);
    handle.addEventListener('pointerup', stop);
    handle.addEventListener('pointercancel', stop);
  },
};
