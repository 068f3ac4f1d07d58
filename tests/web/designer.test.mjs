// SPDX-License-Identifier: GPL-3.0-or-later
// The designer on the page: a saved screen is downloaded as the bytes the
// Linux game saves, kept in the browser, which is asked to keep it, and
// played as its letter; nothing else is stored; a picked
// file with a bad field shows the desktop's error and nothing kept is lost;
// a kept screen can be opened and deleted.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readdir, readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { test } from 'node:test';
import {
  chooseMenuItem, clickButton, clickWindow, closeBox, keepScreen, openBox, pagePoint, shotOfWindow, started, until,
} from './support/browser.mjs';
import { board, boardBesideTheBall, differences, paletteSlot } from './support/pixels.mjs';
import { linuxBoard, linuxSim, pageFiles, paths, screenFile, withGame, writeScratch } from './support/session.mjs';

// Presses in board pixels, as `ztx sim` takes them: a wall drawn along a
// row, a pill and a trap.
const strokes = [
  { slot: [0, 0], points: [[56, 56], [72, 56], [136, 56]] },
  { slot: [5, 0], points: [[168, 168]] },
  { slot: [3, 1], points: [[248, 200]] },
];

async function design(page) {
  for (const stroke of strokes) {
    const slot = paletteSlot(...stroke.slot);
    await clickWindow(page, slot.x, slot.y);
    const at = await Promise.all(stroke.points.map(([x, y]) => pagePoint(page, board.x + x, board.y + y)));
    await page.mouse.move(at[0].x, at[0].y);
    await page.mouse.down();
    for (const point of at.slice(1)) await page.mouse.move(point.x, point.y);
    await page.mouse.up();
  }
}

function simScript(savePath) {
  const lines = ['designer'];
  for (const stroke of strokes) {
    const [slot, row] = stroke.slot;
    lines.push(`palette ${slot * 32 + 8} ${row * 16 + 8}`);
    const [first, ...rest] = stroke.points;
    lines.push(`press ${first[0]} ${first[1]}`);
    for (const [x, y] of rest) lines.push(`drag ${x} ${y}`);
    const last = stroke.points[stroke.points.length - 1];
    lines.push(`release ${last[0]} ${last[1]}`);
  }
  lines.push(`save ${savePath}`);
  return lines.join('\n') + '\n';
}

// The file once the browser has finished downloading it.
async function downloaded(folder, name) {
  for (let tries = 0; tries < 100; ++tries) {
    if ((await readdir(folder).catch(() => [])).includes(name)) return join(folder, name);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error(name + ' was not downloaded');
}

// What the page has stored in the browser: cookies, settings, databases,
// and the files of the offline copy.
function stored(page) {
  return page.evaluate(async () => {
    const cached = [];
    for (const name of await caches.keys()) cached.push(...(await (await caches.open(name)).keys()).map((request) => request.url));
    return {
      cookies: document.cookie,
      settings: localStorage.length + sessionStorage.length,
      databases: (await indexedDB.databases()).map((database) => database.name),
      kept: await ZtxKept.store('readonly', (screens) => screens.getAllKeys()),
      cached,
    };
  });
}

test('a saved screen downloads as the bytes Linux saves, is kept, and is played as its letter', () =>
  withGame({}, async (game) => {
    const { page, errors } = game;
    const downloads = join(game.scratch, 'downloads');
    const browserSession = await game.browser.target().createCDPSession();
    await browserSession.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });

    await page.evaluate(() => {
      const ask = navigator.storage.persist.bind(navigator.storage);
      window.askedToPersist = 0;
      navigator.storage.persist = () => {
        ++window.askedToPersist;
        return ask();
      };
    });
    await chooseMenuItem(page, 'Screen Designer >', 'Start Designer');
    await design(page);
    await chooseMenuItem(page, 'Screen Designer >', 'Save Level');
    await page.keyboard.type('A');
    await page.keyboard.press('Enter');
    const saved = await downloaded(downloads, 'A.ZTX');
    const linuxSaved = join(game.scratch, 'linux.ztx');
    await linuxSim(game, simScript(linuxSaved));
    assert.deepEqual(await readFile(saved), await readFile(linuxSaved), 'the download is what Linux saves');
    await until(page, () => window.askedToPersist > 0);

    // Nothing but the kept screen is stored, and the offline copy holds only the page's own files.
    await until(page, () => navigator.serviceWorker.controller !== null);
    const { cached, ...rest } = await stored(page);
    assert.deepEqual(rest, { cookies: '', settings: 0, databases: ['zentrix'], kept: ['A.ZTX'] });
    const own = (await pageFiles()).map((name) => game.server.url + name);
    assert.ok(cached.length > 0);
    assert.deepEqual(cached.filter((url) => url !== game.server.url && !own.includes(url)), [], 'cached beside the page');

    // Kept in the browser: after a reload screen A is the one designed.
    await page.reload();
    await until(page, started);
    await clickButton(page, 'Play Game');
    assert.ok(boardBesideTheBall(await shotOfWindow(page), 1, await linuxBoard(game, saved)), 'the kept A is played');
    assert.deepEqual(errors, []);
  }));

test('a picked file with a bad field shows the error the desktop shows, and nothing kept is lost', () =>
  withGame({}, async (game) => {
    const { page, errors } = game;
    const kept = screenFile({ '4,4': 21, '9,6': 22, '20,11': 22 });
    await keepScreen(page, 'K.ZTX', kept);

    const text = screenFile().toString('latin1');
    const bad = await writeScratch(game, 'bad.ztx', Buffer.from('q1' + text.slice(2), 'latin1'));
    let desktop = '';
    try {
      execFileSync(paths.ztx, ['check', bad]);
    } catch (failure) {
      desktop = failure.stdout.toString().split(': error: ')[1].trim();
    }
    assert.equal(desktop, "'q1' is not a valid integer value");

    await chooseMenuItem(page, 'Screen Designer >', 'Open Level');
    const listed = () => page.$$eval('.dialog .kept button.screen', (rows) => rows.map((row) => row.textContent));
    assert.deepEqual(await listed(), ['K.ZTX']);
    await (await page.$('.dialog input[type=file]')).uploadFile(bad);
    await until(page, () => !!document.querySelector('.box-veil'));
    assert.deepEqual(await openBox(page), { caption: 'Zentrix', text: desktop });
    await closeBox(page);

    await chooseMenuItem(page, 'Screen Designer >', 'Open Level');
    assert.deepEqual(await listed(), ['K.ZTX'], 'the kept screen is still listed');
    assert.deepEqual(await page.evaluate(async () => (await ZtxKept.load()).map((file) => file.name)), ['K.ZTX']);
    // A kept screen opens in the designer.
    await clickButton(page, 'K.ZTX');
    const keptBoard = await linuxBoard(game, await writeScratch(game, 'kept.ztx', kept));
    assert.equal(differences(await shotOfWindow(page), 1, keptBoard, board).count, 0, 'the kept screen is opened');

    await chooseMenuItem(page, 'Screen Designer >', 'Open Level');
    // It can be deleted there.
    await clickButton(page, 'Delete');
    await until(page, () => document.querySelectorAll('.dialog .kept button.screen').length === 0);
    assert.deepEqual(await page.evaluate(async () => (await ZtxKept.load()).length), 0);
    assert.deepEqual(errors, []);
  }));
