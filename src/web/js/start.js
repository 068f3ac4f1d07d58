// SPDX-License-Identifier: GPL-3.0-or-later
// Starting the page: the pictures, sounds and screens are fetched while the
// program compiles, and the kept screens read from the browser's storage;
// all go into the in-memory file system, then the game starts. Once it is
// on the screen, the service worker is registered, which keeps the page's
// files for playing offline.

const ZtxStart = {
  // The program's own file, whose name is the application's title.
  programPath: new URL(document.currentScript.src).pathname,
  // Where the game finds its files in the in-memory file system.
  folders: { assets: '/assets', shipped: '/Levels', own: ZtxKept.folder },

  begin() {
    const fetchAll = (folder, names) =>
      Promise.all(names.map(async (name) => {
        const response = await fetch(folder + name);
        if (!response.ok) throw new Error(folder + name + ': ' + response.status);
        return { name: name, bytes: new Uint8Array(await response.arrayBuffer()) };
      }));
    this.files = Promise.all([
      fetchAll('assets/', ZtxFiles.assets),
      fetchAll('Levels/', ZtxFiles.screens),
      ZtxKept.load(),
    ]);
    Module.onRuntimeInitialized = () => this.runtimeReady();
  },

  async runtimeReady() {
    const files = await this.files;
    const put = (folder, fetched) => {
      FS.mkdirTree(folder);
      for (const file of fetched) FS.writeFile(folder + '/' + file.name, file.bytes);
    };
    put(this.folders.assets, files[0]);
    put(this.folders.shipped, files[1]);
    ZtxKept.mount(files[2]);
    ZtxScreen.setUp();
    ZtxControls.setUp();
    ZtxPointer.setUp();
    ZtxWindow.setUp();
    ZtxGame.setUp();
    ZtxGame.start(this.programPath, this.folders);
    ZtxWindow.tellHidden();
    if ('serviceWorker' in navigator) {
      navigator.serviceWorker.register('sw.js').catch((error) => console.warn('Offline play is not available:', error));
    }
  },
};

ZtxStart.begin();
