// SPDX-License-Identifier: GPL-3.0-or-later
// Starting the page. The program is fetched first (the page preloads it),
// then the pictures and sounds, and the kept screens are read from the
// browser's storage meanwhile; the pictures and sounds go into the in-memory
// file system and the game starts on its title screen. The shipped screens
// are wanted only once a game starts: they come next, in a task after the
// first frame's, and until they are in the window takes no input. Last the
// service worker is registered, which keeps the page's files for playing
// offline.

const ZtxStart = {
  // The program's own file, whose name is the application's title.
  programPath: new URL(document.currentScript.src).pathname,
  // Where the game finds its files in the in-memory file system.
  folders: { assets: '/assets', shipped: '/Levels', own: ZtxKept.folder },
  ready: false,

  begin() {
    Module.onRuntimeInitialized = () => this.runtimeReady();
    // After the rest of this script, which asks for the program.
    queueMicrotask(() => {
      this.assets = this.fetchAll('assets/', ZtxFiles.assets);
      this.kept = ZtxKept.load();
    });
  },

  fetchAll(folder, names) {
    return Promise.all(names.map(async (name) => {
      const response = await fetch(folder + name);
      if (!response.ok) throw new Error(folder + name + ': ' + response.status);
      return { name: name, bytes: new Uint8Array(await response.arrayBuffer()) };
    }));
  },

  put(folder, files) {
    FS.mkdirTree(folder);
    for (const file of files) FS.writeFile(folder + '/' + file.name, file.bytes);
  },

  async runtimeReady() {
    this.put(this.folders.assets, await this.assets);
    ZtxScreen.setUp();
    ZtxControls.setUp();
    ZtxPointer.setUp();
    ZtxWindow.setUp();
    ZtxGame.start(this.programPath, this.folders);
    ZtxWindow.tellHidden();
    // In a task of their own, so that the first frame does not wait for the requests.
    await new Promise((resolve) => setTimeout(resolve));
    this.put(this.folders.shipped, await this.fetchAll('Levels/', ZtxFiles.screens));
    ZtxKept.mount(await this.kept);
    this.ready = true;
    if ('serviceWorker' in navigator) {
      navigator.serviceWorker.register('sw.js').catch((error) => console.warn('Offline play is not available:', error));
    }
  },
};

ZtxStart.begin();
