// SPDX-License-Identifier: GPL-3.0-or-later
// Comparing what the page shows with pictures of the Linux game.
import { rgbAt } from './png.mjs';

// The window pixels of a canvas read (`scale` device pixels each) that differ
// from `expected` laid at window point `at`; `skip(x, y)` leaves out points
// of `expected`. Returns how many, the first, and the box around them all.
export function differences(shot, scale, expected, at, skip = () => false) {
  let count = 0, first = null;
  const box = { left: Infinity, top: Infinity, right: -Infinity, bottom: -Infinity };
  for (let y = 0; y < expected.height; ++y) {
    for (let x = 0; x < expected.width; ++x) {
      if (skip(x, y)) continue;
      if (rgbAt(shot, (at.x + x) * scale, (at.y + y) * scale) === rgbAt(expected, x, y)) continue;
      if (count++ === 0) first = { x, y };
      Object.assign(box, {
        left: Math.min(box.left, x), top: Math.min(box.top, y),
        right: Math.max(box.right, x + 1), bottom: Math.max(box.bottom, y + 1),
      });
    }
  }
  return { count, first, width: box.right - box.left, height: box.bottom - box.top };
}

// A board as the Linux game draws it, but for the ball: whatever differs
// lies within one cell's square.
export function boardBesideTheBall(shot, scale, expected) {
  const found = differences(shot, scale, expected, board);
  return found.count === 0 || (found.width <= 16 && found.height <= 16);
}

// Where the board and the palette lie in the window.
export const board = { x: 28 + 28, y: 32 + 106, width: 480, height: 288 };
export const palette = { x: 28 + 12, y: 32 + 52 };

export function boardCell(col, row) {
  return { x: board.x + col * 16 + 8, y: board.y + row * 16 + 8 };
}

export function paletteSlot(slot, row = 0) {
  return { x: palette.x + slot * 32 + 8, y: palette.y + row * 16 + 8 };
}
