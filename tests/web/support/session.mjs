// SPDX-License-Identifier: GPL-3.0-or-later
// What each page test starts and stops: its own server and browser, the
// game's page, the programs it compares with, and the page's time, which the
// tests run virtually so that the game's timers tick exactly as many times as
// a test lets them, however busy the machine.
import { execFileSync } from 'node:child_process';
import { mkdir, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { launchBrowser, openGame } from './browser.mjs';
import { decodePng } from './png.mjs';
import { serve } from './server.mjs';

// --page FOLDER --ztx PROGRAM --linux-window PROGRAM --levels FOLDER
export const paths = parseArgs({
  options: {
    page: { type: 'string' },
    ztx: { type: 'string' },
    'linux-window': { type: 'string' },
    levels: { type: 'string' },
  },
}).values;

// Runs `work` with a fresh server, browser and page; all stopped afterwards.
export async function withGame(options, work) {
  const server = await serve(paths.page);
  const browser = await launchBrowser(options);
  const scratch = await mkdtemp(join(tmpdir(), 'ztx-web-files-'));
  try {
    const game = await openGame(browser.browser, server.url);
    game.cdp = await game.page.createCDPSession();
    game.browser = browser.browser;
    game.server = server;
    game.scratch = scratch;
    await work(game);
  } finally {
    await browser.close();
    await server.close();
    await rm(scratch, { recursive: true, force: true });
  }
}

// Lets `ms` of the page's time pass, then holds it still. Chromium spends
// a long budget only in part, so it is given in steps, and its time moves
// only towards a timeout, so one waits at the end of each step: a page whose
// timers are all held (a box is open) has none of its own.
export async function advance(game, ms) {
  for (let left = ms; left > 0; left -= 10000) {
    const step = Math.min(left, 10000);
    await game.page.evaluate((wait) => void setTimeout(() => {}, wait), step);
    await new Promise((resolve, reject) => {
      game.cdp.once('Emulation.virtualTimeBudgetExpired', resolve);
      game.cdp.send('Emulation.setVirtualTimePolicy', { policy: 'advance', budget: step }).catch(reject);
    });
  }
}

// Lets the page's time pass in steps of `step` ms until `done()` holds, or
// `limit` ms have passed; true when it held.
export async function advanceUntil(game, done, limit, step = 1000) {
  for (let passed = 0; passed < limit; passed += step) {
    if (await done()) return true;
    await advance(game, step);
  }
  return done();
}

// A screen file: 20 lines of 32 two-digit fields; `cells` maps "col,row" to a code.
export function screenFile(cells = {}) {
  let text = '';
  for (let row = 0; row < 20; ++row) {
    for (let col = 0; col < 32; ++col) text += String(cells[`${col},${row}`] || 0).padStart(2, '0');
    text += '\r\n';
  }
  return Buffer.from(text, 'latin1');
}

// `ztx render` of a screen file: the board as the Linux game draws it.
export async function linuxBoard(game, screen) {
  const out = join(game.scratch, 'board.png');
  execFileSync(paths.ztx, ['render', screen, '-o', out]);
  return decodePng(await readFile(out));
}

// Runs a `ztx sim` script, as the Linux game plays it, in a home of its own.
export async function linuxSim(game, script) {
  const home = join(game.scratch, 'sim');
  await mkdir(join(home, 'Levels'), { recursive: true });
  return execFileSync(paths.ztx, ['sim', '--home', home], { input: script }).toString();
}

export async function linuxWindow(game) {
  const out = join(game.scratch, 'window.png');
  execFileSync(paths['linux-window'], [out]);
  return decodePng(await readFile(out));
}

export async function writeScratch(game, name, bytes) {
  const path = join(game.scratch, name);
  await writeFile(path, bytes);
  return path;
}
