// SPDX-License-Identifier: GPL-3.0-or-later
// The player's own screens, kept in the browser's storage for this page
// (IndexedDB) and mounted in the in-memory file system as the folder the
// game looks in first, so a kept screen named after a letter is played as
// that letter. A file the player picks to open is only read, never kept.
// Another tab of the page shares the storage: the folder is brought up to
// date with it whenever a file dialog opens.

const ZtxKept = {
  folder: '/kept',
  pickedFolder: '/picked',
  stored: new Set(),  // the names in the folder that are in the browser's storage too
  queue: Promise.resolve(),

  // Runs `task` once every change to the folder asked for before it is done,
  // so that a refresh read before a delete or a save cannot undo it.
  serially(task) {
    const run = this.queue.then(task, task);
    this.queue = run.catch(() => {});
    return run;
  },

  database() {
    if (!this.opening) {
      this.opening = new Promise((resolve, reject) => {
        const request = indexedDB.open('zentrix', 1);
        request.onupgradeneeded = () => request.result.createObjectStore('screens');
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => reject(request.error);
      });
    }
    return this.opening;
  },

  // Runs `work` on the screens in one transaction; resolves with the result
  // of the request it returns once the transaction is done, or fails as the
  // transaction does (a full store aborts it).
  async store(mode, work) {
    const database = await this.database();
    return new Promise((resolve, reject) => {
      const transaction = database.transaction('screens', mode);
      const request = work(transaction.objectStore('screens'));
      transaction.oncomplete = () => resolve(request.result);
      transaction.onerror = () => reject(transaction.error);
      transaction.onabort = () => reject(transaction.error);
    });
  },

  // Every kept screen as { name, bytes }. Names and bytes are read in one
  // transaction, so another tab's save cannot come between them.
  read() {
    return this.store('readonly', (screens) => {
      const names = screens.getAllKeys();
      const files = screens.getAll();
      return { get result() { return names.result.map((name, i) => ({ name: name, bytes: files.result[i] })); } };
    });
  },

  // The kept screens; none where the browser keeps nothing.
  async load() {
    try {
      return await this.read();
    } catch (error) {
      console.warn('Kept screens are not available:', error);
      return [];
    }
  },

  mount(kept) {
    FS.mkdirTree(this.folder);
    for (const file of kept) {
      FS.writeFile(this.folder + '/' + file.name, file.bytes);
      this.stored.add(file.name);
    }
  },

  // What other tabs kept or deleted meanwhile. A screen this tab could not
  // store stays for the session; where the browser keeps nothing, all stays.
  refresh() {
    return this.serially(async () => {
      let kept;
      try {
        kept = await this.read();
      } catch (error) {
        return;
      }
      const now = new Set(kept.map((file) => file.name));
      for (const name of this.names()) {
        if (this.stored.has(name) && !now.has(name)) {
          FS.unlink(this.folder + '/' + name);
          this.stored.delete(name);
        }
      }
      this.mount(kept);
    });
  },

  names() {
    return FS.readdir(this.folder)
      .filter((name) => FS.isFile(FS.stat(this.folder + '/' + name).mode))
      .sort();
  },

  // After the game saved a screen: offered as a download, and kept. Where
  // the browser refuses to keep it (full, private, storage switched off) the
  // designer's error box says so; what was kept before stays as it was.
  async keep(path) {
    const name = path.slice(path.lastIndexOf('/') + 1);
    const bytes = FS.readFile(path);
    this.download(name, bytes);
    const kept = await this.serially(async () => {
      try {
        await this.store('readwrite', (screens) => screens.put(bytes, name));
      } catch (error) {
        console.warn('The screen could not be kept in this browser:', error);
        return false;
      }
      this.stored.add(name);
      return true;
    });
    if (!kept) {
      ZtxGame.call(() => Module.ccall('ztx_not_kept', null, ['string'], [name]));
      return;
    }
    if (navigator.storage && navigator.storage.persist) await navigator.storage.persist().catch(() => false);
  },

  remove(name) {
    return this.serially(async () => {
      FS.unlink(this.folder + '/' + name);
      this.stored.delete(name);
      try {
        await this.store('readwrite', (screens) => screens.delete(name));
      } catch (error) {
        console.warn('The screen could not be deleted from this browser:', error);
      }
    });
  },

  // A picked file, put where the game can read it; the path to open.
  putPicked(name, bytes) {
    FS.mkdirTree(this.pickedFolder);
    for (const old of FS.readdir(this.pickedFolder)) {
      if (old !== '.' && old !== '..') FS.unlink(this.pickedFolder + '/' + old);
    }
    const path = this.pickedFolder + '/' + name.replace(/[\/\\]/g, '_');
    FS.writeFile(path, bytes);
    return path;
  },

  download(name, bytes) {
    const link = ZtxDom.make('a', '', document.body);
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    link.download = name;
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  },
};
