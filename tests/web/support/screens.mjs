// SPDX-License-Identifier: GPL-3.0-or-later
// Screen files made on the spot.

// A screen file: 20 lines of 32 two-digit fields; `cells` maps "col,row" to a code.
export function screenFile(cells = {}) {
  let text = '';
  for (let row = 0; row < 20; ++row) {
    for (let col = 0; col < 32; ++col) text += String(cells[`${col},${row}`] || 0).padStart(2, '0');
    text += '\r\n';
  }
  return Buffer.from(text, 'latin1');
}
