// SPDX-License-Identifier: GPL-3.0-or-later
// The designer's open and save dialogs. The game's handler asked for one
// and ended; the player's answer, a path or none, goes back to the game,
// which opens or saves. Open takes a .ztx file the player picks, which is only read, or a
// kept screen, which can also be deleted there; Save keeps the screen in
// the browser's storage and offers it as a download. While a dialog is open
// the ball stands still and the clock runs on.

const ZtxDialogs = {
  open(save, folder, filter, extension) {
    const veil = ZtxDom.make('div', 'veil dialog-veil', document.body);
    const dialog = ZtxDom.make('section', 'box dialog', veil);
    dialog.setAttribute('role', 'dialog');
    dialog.setAttribute('aria-modal', 'true');
    ZtxDom.make('h1', 'caption', dialog).textContent = save ? 'Save As' : 'Open';
    const patterns = this.patterns(filter);
    const layer = {
      node: veil,
      focus: () => (save ? name : list.querySelector('button') || cancel).focus(),
      onKey: (event) => {
        if (event.key === 'Escape') answer(null);
      },
    };
    const answer = (path) => {
      ZtxModal.remove(layer);
      veil.remove();
      let finished = false;
      ZtxGame.call(() => (finished = Module.ccall('ztx_answer_dialog', 'number', ['string'], [path]) === 1));
      if (save && path && finished) ZtxKept.keep(path);
    };

    ZtxDom.make('p', 'hint', dialog).textContent = save
      ? 'Kept in this browser, and downloaded as a file.'
      : 'Screens kept in this browser:';
    const list = ZtxDom.make('ul', 'kept', dialog);
    const name = save ? ZtxDom.make('input', 'name', dialog) : null;
    const buttons = ZtxDom.make('div', 'buttons', dialog);
    const button = (caption, action) => {
      const node = ZtxDom.make('button', '', buttons);
      node.type = 'button';
      node.textContent = caption;
      node.addEventListener('click', action);
      return node;
    };
    const fill = () => {
      list.replaceChildren();
      const names = ZtxKept.names().filter((kept) => this.matches(kept, patterns));
      if (!names.length) ZtxDom.make('li', 'none', list).textContent = '(none yet)';
      for (const kept of names) {
        const row = ZtxDom.make('li', '', list);
        const pick = ZtxDom.make('button', 'screen', row);
        pick.type = 'button';
        pick.textContent = kept;
        pick.addEventListener('click', () => (save ? (name.value = kept) : answer(folder + '/' + kept)));
        if (save) continue;
        const remove = ZtxDom.make('button', 'delete', row);
        remove.type = 'button';
        remove.textContent = 'Delete';
        remove.setAttribute('aria-label', 'Delete ' + kept);
        remove.addEventListener('click', async () => {
          await ZtxKept.remove(kept);
          fill();
          layer.focus();
        });
      }
    };
    fill();
    // Another tab may have kept or deleted screens since this one started.
    // The list is drawn again only if it changed, so that no row goes from
    // under a click on its way.
    const listedAtOpen = ZtxKept.names().join('/');
    ZtxKept.refresh().then(() => {
      if (!veil.isConnected || ZtxKept.names().join('/') === listedAtOpen) return;
      const focused = dialog.contains(document.activeElement);
      fill();
      if (!dialog.contains(document.activeElement) && focused) layer.focus();
    });

    if (save) {
      name.type = 'text';
      name.setAttribute('aria-label', 'File name');
      name.spellcheck = false;
      name.addEventListener('keydown', (event) => {
        if (event.key !== 'Enter') return;
        // The focus goes back to the designer's button as the dialog closes;
        // Enter's own action would press it and open its menu again.
        event.preventDefault();
        store();
      });
      const store = () => {
        const typed = this.fileName(name.value, extension);
        if (typed) answer(folder + '/' + typed);
      };
      button('Save', store);
    } else {
      const picker = ZtxDom.make('input', 'picker', dialog);
      picker.type = 'file';
      picker.accept = patterns.map((pattern) => pattern.replace('*', '')).join(',');
      picker.addEventListener('change', async () => {
        const file = picker.files[0];
        if (file) answer(ZtxKept.putPicked(file.name, new Uint8Array(await file.arrayBuffer())));
      });
      button('Choose a file…', () => picker.click());
    }
    const cancel = button('Cancel', () => answer(null));
    ZtxModal.push(layer);
    layer.focus();
  },

  // "Description|*.EXT;*.OTHER" gives its patterns; none lets every file through.
  patterns(filter) {
    const parts = filter.split('|');
    return parts.length < 2 ? [] : parts[1].split(';').filter(Boolean);
  },

  matches(name, patterns) {
    if (!patterns.length) return true;
    return patterns.some((pattern) => name.toLowerCase().endsWith(pattern.replace('*', '').toLowerCase()));
  },

  // The typed name as a file in the screens' folder: no folders of its own,
  // and the default extension added when it has none.
  fileName(typed, extension) {
    const name = typed.trim();
    if (!name || /[\/\\]/.test(name) || name === '.' || name === '..') return '';
    return name.includes('.') || !extension ? name : name + '.' + extension;
  },
};
