// SPDX-License-Identifier: GPL-3.0-or-later
// The cabinet shown while the program is still on its way: the wood of the
// game's first frame, drawn by the page from background.png the way the game
// draws it (pure green clear, cut to the window's rounded outline, the title
// panel black), so the window is there from the start. The buttons on the
// wood and the signature come with the game's own first frame, which
// replaces this one whole. The places are the game's layout table's.

const ZtxCabinet = {
  path: 'assets/background.png',
  picture: { x: -5, y: -5, width: 593, height: 564 },
  titlePanel: { x: 24, y: 36, width: 533, height: 409 },
  shape: { width: 584, height: 545, corner: 100 },

  // The picture's bytes, fetched once: the game reads them too.
  bytes: fetch('assets/background.png').then(async (response) => {
    if (!response.ok) throw new Error(response.url + ': ' + response.status);
    return new Uint8Array(await response.arrayBuffer());
  }),

  // Decoded off the main thread; drawn only if the game has not drawn its
  // own first frame by then.
  async show() {
    const png = await this.bytes;
    const wood = await createImageBitmap(new Blob([png], { type: 'image/png' }), { colorSpaceConversion: 'none' });
    if (!ZtxScreen.drawn) this.draw(wood);
  },

  draw(wood) {
    const { x, y, width, height } = this.picture;
    const context = ZtxScreen.pictureContext;
    context.drawImage(wood, 0, 0, width, height, x, y, width, height);
    const frame = context.getImageData(0, 0, ZtxScreen.width, ZtxScreen.height);
    const rgba = frame.data;
    for (let i = 0; i < rgba.length; i += 4) {
      if (rgba[i] === 0 && rgba[i + 1] === 255 && rgba[i + 2] === 0) rgba[i + 3] = 0;
    }
    for (let row = 0; row < ZtxScreen.height; ++row) {
      const inset = this.inset(row);
      for (let column = 0; column < ZtxScreen.width; ++column) {
        if (column < inset || column >= ZtxScreen.width - inset) rgba[(row * ZtxScreen.width + column) * 4 + 3] = 0;
      }
    }
    context.putImageData(frame, 0, 0);
    const panel = this.titlePanel;
    context.fillStyle = '#000';
    context.fillRect(panel.x, panel.y, panel.width, panel.height);
    ZtxScreen.shown = true;
    ZtxScreen.copy(0, 0, ZtxScreen.width, ZtxScreen.height);
    performance.mark('cabinet drawn');
  },

  // How far the row is indented on each side; below the outline, wholly.
  inset(row) {
    const { width, height, corner } = this.shape;
    if (row >= height) return width;
    const radius = corner / 2;
    const centre = row + 0.5;
    const dy = centre < radius ? radius - centre : centre > height - radius ? centre - (height - radius) : 0;
    if (dy === 0) return 0;
    const dx = radius * Math.sqrt(Math.max(0, 1 - (dy / radius) * (dy / radius)));
    return Math.round(radius - dx);
  },
};

ZtxScreen.setUp();
ZtxCabinet.show().catch((error) => console.warn('The cabinet could not be shown early:', error));
