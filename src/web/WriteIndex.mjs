// SPDX-License-Identifier: GPL-3.0-or-later
// Run under node at build time: writes the page's index.html from its
// configured template with what the first frame needs in it, so the page
// draws the cabinet without waiting for another file: the style, and the
// scripts of the window's places, the window and the cabinet, each inline
// and let in by the page's policy by its SHA-256 hash alone.
// Usage: node WriteIndex.mjs TEMPLATE OUTPUT STYLE SCRIPT...
import { createHash } from 'node:crypto';
import { readFile, writeFile } from 'node:fs/promises';

const [template, output, style, ...scripts] = process.argv.slice(2);
const read = (path) => readFile(path, 'utf8');
const css = await read(style);
const js = (await Promise.all(scripts.map(read))).join('\n');
for (const [text, end] of [[css, '</style'], [js, '</script']]) {
  if (text.toLowerCase().includes(end) || text.includes('<!--')) throw new Error(`${end} or <!-- would end the inline text early`);
}
const hash = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;
const values = { STYLE: css, SCRIPT: js, STYLE_HASH: hash(css), SCRIPT_HASH: hash(js) };
const page = (await read(template)).replace(/%ZTX_(STYLE|SCRIPT|STYLE_HASH|SCRIPT_HASH)%/g, (_, name) => values[name]);
await writeFile(output, page);
