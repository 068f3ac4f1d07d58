// SPDX-License-Identifier: GPL-3.0-or-later
// The popup menus: Start Screen and Difficulty, which keep one check mark
// each, and the Screen Designer's commands. A menu opens at its button's
// top-right corner; while it is open the ball stands still and the clock
// runs on, and the item chosen runs once the menu has closed.

const ZtxMenus = {
  items: [],  // per menu id: { caption, oneOfSet, checked }, an empty caption a separator

  addItem(menu, caption, oneOfSet) {
    (this.items[menu] ||= []).push({ caption, oneOfSet, checked: false });
  },

  // The game keeps the check marks and moves them.
  check(menu, item, checked) {
    this.items[menu][item].checked = checked;
  },

  open(menu, button) {
    const veil = ZtxDom.make('div', 'veil menu-veil', document.body);
    const list = ZtxDom.make('div', 'menu', ZtxDom.make('div', 'window-layer', veil));
    list.setAttribute('role', 'menu');
    ZtxDom.place(list, { x: button.offsetLeft + button.offsetWidth, y: button.offsetTop });
    const entries = [];
    this.items[menu].forEach((item, index) => {
      if (!item.caption) return ZtxDom.make('div', 'separator', list).setAttribute('role', 'separator');
      const row = ZtxDom.make('div', 'item', list);
      row.setAttribute('role', item.oneOfSet ? 'menuitemcheckbox' : 'menuitem');
      if (item.oneOfSet) row.setAttribute('aria-checked', String(item.checked));
      row.tabIndex = -1;
      ZtxDom.make('span', 'check', row);
      const key = ZtxDom.caption(ZtxDom.make('span', 'caption', row), item.caption);
      entries.push({ row, index, key });
      row.addEventListener('pointerenter', () => row.focus());
      row.addEventListener('click', () => close(index));
    });
    const layer = {
      node: veil,
      focus: () => (entries[0] ? entries[0].row.focus() : veil.focus()),
      onKey: (event) => this.onKey(event, entries, close),
    };
    const close = (chosen) => {
      ZtxModal.remove(layer);
      veil.remove();
      ZtxGame.call(() => Module._ztx_menu_closed(menu, chosen === undefined ? -1 : chosen));
    };
    // A press beside the menu closes it and does nothing else.
    veil.addEventListener('pointerdown', (event) => {
      if (event.target === veil) close();
    });
    veil.addEventListener('contextmenu', (event) => event.preventDefault());
    ZtxGame.call(Module._ztx_menu_opened);
    ZtxModal.push(layer);
    layer.focus();
  },

  // Arrows move, Enter or Space chooses, Escape closes; a letter chooses the
  // one item it is the key of, and moves between items that share it.
  onKey(event, entries, close) {
    const at = entries.findIndex((entry) => entry.row === document.activeElement);
    const move = (to) => entries[(to + entries.length) % entries.length].row.focus();
    if (event.key === 'ArrowDown') move(at + 1);
    else if (event.key === 'ArrowUp') move(at < 0 ? -1 : at - 1);
    else if (event.key === 'Home') move(0);
    else if (event.key === 'End') move(-1);
    else if (event.key === 'Escape') close();
    else if ((event.key === 'Enter' || event.key === ' ') && at >= 0) close(entries[at].index);
    else if (event.key.length === 1 && !event.ctrlKey && !event.metaKey) {
      const key = event.key.toLowerCase();
      const sharing = entries.filter((entry) => entry.key === key);
      if (sharing.length === 1) close(sharing[0].index);
      else if (sharing.length > 1) {
        const next = sharing.find((entry) => entries.indexOf(entry) > at) || sharing[0];
        next.row.focus();
      }
    } else return;
    event.preventDefault();
  },
};
