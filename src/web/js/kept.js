// SPDX-License-Identifier: GPL-3.0-or-later
// The player's own screens, kept in the browser's storage for this page
// (IndexedDB) and mounted in the in-memory file system as the folder the
// game looks in first, so a kept screen named after a letter is played as
// that letter. A file the player picks to open is only read, never kept.

const ZtxKept = {
  folder: '/kept',
  pickedFolder: '/picked',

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

  async store(mode, work) {
    const database = await this.database();
    return new Promise((resolve, reject) => {
      const transaction = database.transaction('screens', mode);
      const request = work(transaction.objectStore('screens'));
      transaction.oncomplete = () => resolve(request.result);
      transaction.onerror = () => reject(transaction.error);
    });
  },

  // Every kept screen as { name, bytes }; none where the browser keeps nothing.
  async load() {
    try {
      const names = await this.store('readonly', (screens) => screens.getAllKeys());
      const files = await this.store('readonly', (screens) => screens.getAll());
      return names.map((name, i) => ({ name: name, bytes: files[i] }));
    } catch (error) {
      console.warn('Kept screens are not available:', error);
      return [];
    }
  },

  mount(kept) {
    FS.mkdirTree(this.folder);
    for (const file of kept) FS.writeFile(this.folder + '/' + file.name, file.bytes);
  },

  names() {
    return FS.readdir(this.folder)
      .filter((name) => FS.isFile(FS.stat(this.folder + '/' + name).mode))
      .sort();
  },

  // After the game saved a screen: kept, and offered as a download.
  async keep(path) {
    const name = path.slice(path.lastIndexOf('/') + 1);
    const bytes = FS.readFile(path);
    this.download(name, bytes);
    try {
      await this.store('readwrite', (screens) => screens.put(bytes, name));
      if (navigator.storage && navigator.storage.persist) await navigator.storage.persist();
    } catch (error) {
      console.warn('The screen could not be kept in this browser:', error);
    }
  },

  async remove(name) {
    FS.unlink(this.folder + '/' + name);
    try {
      await this.store('readwrite', (screens) => screens.delete(name));
    } catch (error) {
      console.warn('The screen could not be deleted from this browser:', error);
    }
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
