// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers for the page's own controls, and the stack of what is open
// over the window (boxes, dialogs, menus, the About box), which takes the
// keyboard and the pointer from the window while it is open.

const ZtxDom = {
  make(tag, className, parent) {
    const node = document.createElement(tag);
    if (className) node.className = className;
    if (parent) parent.appendChild(node);
    return node;
  },

  // A caption with "&x" marking its access key, shown underlined; "&&" is "&".
  caption(node, caption) {
    let key = '';
    for (let i = 0; i < caption.length; ++i) {
      const c = caption[i];
      if (c === '&' && i + 1 < caption.length) {
        const next = caption[++i];
        if (next !== '&' && !key) {
          key = next.toLowerCase();
          ZtxDom.make('u', '', node).textContent = next;
          continue;
        }
        node.append(next);
        continue;
      }
      node.append(c);
    }
    return key;
  },

  // Places a node in window pixels, inside a parent scaled as the window is.
  place(node, rect) {
    node.style.left = rect.x + 'px';
    node.style.top = rect.y + 'px';
    if (rect.width !== undefined) node.style.width = rect.width + 'px';
    if (rect.height !== undefined) node.style.height = rect.height + 'px';
  },
};

const ZtxModal = {
  layers: [],

  // A layer: { node, focus(), onKey(event) }. The focus goes back where it
  // was, on one of the window's buttons, when the last layer closes.
  push(layer) {
    if (!this.layers.length) this.focusBefore = document.activeElement;
    this.layers.push(layer);
    this.layers.forEach((each, i) => each.node.toggleAttribute('inert', i < this.layers.length - 1));
    ZtxControls.setInert(true);
  },

  remove(layer) {
    this.layers = this.layers.filter((each) => each !== layer);
    const top = this.top();
    if (top) {
      top.node.removeAttribute('inert');
      if (top.focus) top.focus();
    } else {
      ZtxControls.setInert(false);
      if (this.focusBefore) this.focusBefore.focus();
    }
  },

  top() {
    return this.layers[this.layers.length - 1];
  },

  // The window takes input only once the game is ready, and while nothing
  // is open over it.
  free() {
    return ZtxStart.ready && this.layers.length === 0;
  },

  onKey(event) {
    const top = this.top();
    if (!top) return false;
    if (event.key === 'Tab') this.keepFocus(event, top.node);
    else if (top.onKey) top.onKey(event);
    return true;
  },

  // Tab goes round the open layer's controls only.
  keepFocus(event, node) {
    const stops = Array.from(node.querySelectorAll('button, input, [tabindex="0"]')).filter((n) => !n.disabled);
    if (!stops.length) return event.preventDefault();
    const at = stops.indexOf(document.activeElement);
    const next = event.shiftKey ? (at <= 0 ? stops.length - 1 : at - 1) : (at + 1) % stops.length;
    stops[next].focus();
    event.preventDefault();
  },
};
