// SPDX-License-Identifier: GPL-3.0-or-later
// What each page test starts and stops: its own server and browser, the
// game's page, the programs it compares with, and the page's time, which the
// tests run virtually in Chromium so that the game's timers tick exactly as
// many times as a test lets them, however busy the machine. Other engines
// have no virtual time: there the page's time is the clock's, and a test
// that needs it held still runs in Chromium only.
import { execFileSync } from 'node:child_process';
import { mkdir, mkdtemp, readdir, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { engine, launchBrowser, openGame } from './browser.mjs';
import { decodePng } from './png.mjs';
import { serve } from './server.mjs';
export { screenFile } from './screens.mjs';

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
// `options.folder` serves another copy of the page. Should the browser stop
// answering, it is closed after `limit` ms, so the test fails where it
// waited, and ends, rather than hangs.
export async function withGame(options, work, limit = 150000) {
  const server = await serve(options.folder || paths.page);
  const browser = await launchBrowser(options);
  const scratch = await mkdtemp(join(tmpdir(), 'ztx-web-files-'));
  const watchdog = setTimeout(() => browser.close(), limit);
  try {
    const game = await openGame(browser.browser, server.url);
    if (engine === 'chromium') game.cdp = await game.page.createCDPSession();
    game.browser = browser.browser;
    game.server = server;
    game.scratch = scratch;
    await work(game);
  } finally {
    clearTimeout(watchdog);
    await browser.close();
    await server.close();
    await rm(scratch, { recursive: true, force: true });
  }
}

// Lets `ms` of the page's time pass, then holds it still. Chromium spends
// a long budget only in part, so it is given in steps, and its time moves
// only towards a timeout, so one waits at the end of each step: a page whose
// timers are all held (a box is open) has none of its own. Elsewhere it
// waits as long on the clock, and time goes on.
export async function advance(game, ms) {
  if (!game.cdp) return new Promise((resolve) => setTimeout(resolve, ms));
  for (let left = ms; left > 0; left -= 10000) {
    const step = Math.min(left, 10000);
    await game.page.evaluate((wait) => void setTimeout(() => {}, wait), step);
    await new Promise((resolve, reject) => {
      const stuck = setTimeout(() => reject(new Error(`${step} ms of the page's time did not pass`)), 60000);
      game.cdp.once('Emulation.virtualTimeBudgetExpired', () => {
        clearTimeout(stuck);
        resolve();
      });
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

// The Linux window on its title screen, in each of the looks the glints give it.
export async function linuxTitleWindows(game) {
  execFileSync(paths['linux-window'], [game.scratch]);
  const looks = [];
  for (let look = 0; look < 5; ++look) looks.push(decodePng(await readFile(join(game.scratch, `title-${look}.png`))));
  return looks;
}

// Lets the browser download files, into a folder of the test's; its path.
export async function allowDownloads(game) {
  const downloads = join(game.scratch, 'downloads');
  const browserSession = await game.browser.target().createCDPSession();
  await browserSession.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  return downloads;
}

// The file once the browser has finished downloading it.
export async function downloaded(folder, name) {
  for (let tries = 0; tries < 100; ++tries) {
    if ((await readdir(folder).catch(() => [])).includes(name)) return join(folder, name);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error(name + ' was not downloaded');
}

export async function writeScratch(game, name, bytes) {
  const path = join(game.scratch, name);
  await writeFile(path, bytes);
  return path;
}

// Every file of the page's folder, by its path in it ("assets/tiles.png").
export async function pageFiles(under = '') {
  const files = [];
  for (const entry of await readdir(join(paths.page, under), { withFileTypes: true })) {
    const name = under ? `${under}/${entry.name}` : entry.name;
    if (entry.isDirectory()) files.push(...(await pageFiles(name)));
    else files.push(name);
  }
  return files;
}
