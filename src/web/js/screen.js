// SPDX-License-Identifier: GPL-3.0-or-later
// The window on the page: a canvas in device pixels showing the window's
// picture at the largest whole number of device pixels per window pixel
// that fits the browser window, or smaller still, smoothed, when even one
// does not fit. The game draws into a picture of the window's own size;
// what it drew is copied over, scaled, as it reports it.

// The page's canvases are kept in memory, not on the graphics card: the
// page puts small rectangles of pixels into them many times a second and
// reads the window's picture back, and WebKitGTK's page process, drawing
// accelerated canvases on software GL, crashed within minutes of play.
const ZtxCanvasOptions = { alpha: true, willReadFrequently: true };

const ZtxScreen = {
  width: ZtxLayout.window.width,
  height: ZtxLayout.window.height,
  deviceScale: 1,  // device pixels per window pixel
  cssScale: 1,     // CSS pixels per window pixel
  drawn: false,    // whether the game has drawn into the window yet
  shown: false,    // whether anything has, the page's cabinet or the game

  setUp() {
    this.cabinet = document.getElementById('cabinet');
    this.canvas = document.getElementById('window');
    this.context = this.canvas.getContext('2d', ZtxCanvasOptions);
    this.picture = document.createElement('canvas');
    this.picture.width = this.width;
    this.picture.height = this.height;
    this.pictureContext = this.picture.getContext('2d', ZtxCanvasOptions);
    window.addEventListener('resize', () => this.fit());
    this.fit();
    this.watchRatio();
  },

  // A new device pixel ratio with the same size in CSS pixels (the window
  // moved to another screen) is no resize.
  watchRatio() {
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener('change', () => {
      this.fit();
      this.watchRatio();
    }, { once: true });
  },

  fit() {
    this.keepPicture();
    const ratio = window.devicePixelRatio || 1;
    const room = { width: window.innerWidth * ratio, height: window.innerHeight * ratio };
    const fits = Math.min(room.width / this.width, room.height / this.height);
    this.deviceScale = fits >= 1 ? Math.floor(fits) : fits;
    this.cssScale = this.deviceScale / ratio;
    const size = { width: Math.round(this.width * this.deviceScale), height: Math.round(this.height * this.deviceScale) };
    this.canvas.width = size.width;
    this.canvas.height = size.height;
    // On whole device pixels, so that each window pixel covers whole device pixels.
    const left = Math.max(0, Math.floor((room.width - size.width) / 2)) / ratio;
    const top = Math.max(0, Math.floor((room.height - size.height) / 2)) / ratio;
    this.cabinet.style.left = left + 'px';
    this.cabinet.style.top = top + 'px';
    this.cabinet.style.width = size.width / ratio + 'px';
    this.cabinet.style.height = size.height / ratio + 'px';
    const style = document.documentElement.style;
    style.setProperty('--scale', String(this.cssScale));
    style.setProperty('--left', left + 'px');
    style.setProperty('--top', top + 'px');
    this.context.imageSmoothingEnabled = this.deviceScale < 1;
    // Nothing yet is nothing to paint.
    if (this.shown) this.copy(0, 0, this.width, this.height);
  },

  // Window pixels, RGBA bytes.
  present(x, y, width, height, rgba) {
    if (!this.drawn) performance.mark('first frame drawn');
    this.drawn = this.shown = true;
    const pixels = new ImageData(new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length), width, height);
    // At one device pixel a window pixel the pixels go straight on, and only
    // there: cheaper than putting them into the picture and copying the area,
    // once for every frame of the ball. The shown canvas is then the picture,
    // taken back before the scale changes.
    if (this.deviceScale === 1) {
      this.context.putImageData(pixels, x, y);
      this.pictureBehind = true;
      return;
    }
    this.pictureContext.putImageData(pixels, x, y);
    if (this.deviceScale < 1) this.copy(0, 0, this.width, this.height);
    else this.copy(x, y, width, height);
  },

  // The window's whole picture, RGBA.
  pixels() {
    this.keepPicture();
    return this.pictureContext.getImageData(0, 0, this.width, this.height);
  },

  keepPicture() {
    if (!this.pictureBehind) return;
    this.pictureContext.putImageData(this.context.getImageData(0, 0, this.width, this.height), 0, 0);
    this.pictureBehind = false;
  },

  copy(x, y, width, height) {
    const k = this.deviceScale;
    this.context.clearRect(x * k, y * k, width * k, height * k);
    this.context.drawImage(this.picture, x, y, width, height, x * k, y * k, width * k, height * k);
  },

  // A pointer's place in window pixels.
  windowPoint(event) {
    const box = this.canvas.getBoundingClientRect();
    return {
      x: Math.floor((event.clientX - box.left) / this.cssScale),
      y: Math.floor((event.clientY - box.top) / this.cssScale),
    };
  },
};
