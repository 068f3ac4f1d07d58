// SPDX-License-Identifier: GPL-3.0-or-later
// The cabinet shown while the program is still on its way: the wood of the
// game's first frame, drawn by the page from the cabinet's picture the way
// the game draws it (pure green clear, cut to the window's rounded outline,
// the title panel black), so the window is there from the start. The buttons on the
// wood and the signature come with the game's own first frame, which
// replaces this one whole. The places are the game's layout table's, in
// layout.js.

const ZtxCabinet = {
  // Where the page keeps the picture; the game reads it from there too.
  path: 'assets/' + ZtxLayout.pictureFile,
  bytes: null,  // its bytes, fetched once for both

  fetchPicture() {
    this.bytes = fetch(this.path).then(async (response) => {
      if (!response.ok) throw new Error(response.url + ': ' + response.status);
      return new Uint8Array(await response.arrayBuffer());
    });
  },

  // Decoded off the main thread; drawn only if the game has not drawn its
  // own first frame by then.
  async show() {
    const png = await this.bytes;
    const wood = await createImageBitmap(new Blob([png], { type: 'image/png' }), { colorSpaceConversion: 'none' });
    if (!ZtxScreen.drawn) this.draw(wood);
  },

  draw(wood) {
    const { x, y, width, height } = ZtxLayout.picture;
    const context = ZtxScreen.pictureContext;
    context.drawImage(wood, 0, 0, width, height, x, y, width, height);
    const frame = context.getImageData(0, 0, ZtxScreen.width, ZtxScreen.height);
    const rgba = frame.data;
    const [red, green, blue] = ZtxLayout.pictureClear;
    const shown = new Uint8Array(ZtxScreen.width * ZtxScreen.height);
    for (const run of ZtxLayout.outline) {
      for (let row = run.y; row < run.y + run.height; ++row) shown.fill(1, row * ZtxScreen.width + run.x, row * ZtxScreen.width + run.x + run.width);
    }
    for (let i = 0; i < rgba.length; i += 4) {
      if (!shown[i / 4] || (rgba[i] === red && rgba[i + 1] === green && rgba[i + 2] === blue)) rgba[i + 3] = 0;
    }
    context.putImageData(frame, 0, 0);
    const panel = ZtxLayout.titlePanel;
    context.fillStyle = '#000';
    context.fillRect(panel.x, panel.y, panel.width, panel.height);
    ZtxScreen.shown = true;
    ZtxScreen.copy(0, 0, ZtxScreen.width, ZtxScreen.height);
    performance.mark('cabinet drawn');
  },
};

ZtxScreen.setUp();
ZtxCabinet.fetchPicture();
ZtxCabinet.show().catch((error) => console.warn('The cabinet could not be shown early:', error));
