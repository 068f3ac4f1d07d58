// SPDX-License-Identifier: GPL-3.0-or-later
// The designer on the page: a saved screen is downloaded as the bytes the
// Linux game saves, kept in the browser, which is asked to keep it, and
// played as its letter; nothing else is stored; a picked
// file with a bad field shows the desktop's error and nothing kept is lost;
// a kept screen can be opened and deleted. Enter in the Save dialog just
// returns, and the window's close button ends a test run for good.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { test } from 'node:test';
import {
  chooseMenuItem, chromiumOnly, clickButton, clickWindow, closeBox, keepScreen, openBox, pagePoint, shotOfWindow, started, until,
} from './support/browser.mjs';
import { board, boardBesideTheBall, boardCell, differences, paletteSlot } from './support/pixels.mjs';
import { advance, allowDownloads, downloaded, linuxBoard, linuxSim, pageFiles, paths, screenFile, withGame, writeScratch } from './support/session.mjs';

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

test('a saved screen downloads as the bytes Linux saves, is kept, and is played as its letter', chromiumOnly, () =>
  withGame({}, async (game) => {
    const { page, errors } = game;
    const downloads = await allowDownloads(game);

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

test('Enter in the Save dialog just returns: the screen is kept, no menu opens, and the ball goes on', () =>
  withGame({}, async (game) => {
    const { page, errors } = game;
    await chooseMenuItem(page, 'Screen Designer >', 'Start Designer');
    await chooseMenuItem(page, 'Screen Designer >', 'Start Current Level');
    await chooseMenuItem(page, 'Screen Designer >', 'Save Level');
    await page.keyboard.type('T');
    await page.keyboard.press('Enter');
    assert.equal(await page.$('.menu'), null, 'no menu is open');
    await until(page, async () => (await ZtxKept.load()).some((file) => file.name === 'T.ZTX'));
    const before = await shotOfWindow(page);
    await advance(game, 400);
    assert.ok(differences(await shotOfWindow(page), 1, before, { x: 0, y: 0 }).count > 0, 'the ball goes on');
    assert.deepEqual(errors, []);
  }));

// A test run whose ball meets a trap on the top row at once: left alone it
// ends in its box; closed, nothing wakes the game again and no box comes.
for (const closed of [false, true]) {
  test(`a test run ${closed ? "closed by the window's close button stays ended" : 'left alone loses its ball'}`, () =>
    withGame({}, async (game) => {
      const { page, errors } = game;
      await chooseMenuItem(page, 'Screen Designer >', 'Start Designer');
      await clickWindow(page, ...Object.values(paletteSlot(3, 1)));
      await clickWindow(page, ...Object.values(boardCell(3, 0)));
      await chooseMenuItem(page, 'Screen Designer >', 'Start Current Level');
      if (closed) await clickWindow(page, 525 + 7, 1 + 7);
      await page.evaluate(() => {
        const wake = Module._ztx_wake;
        window.wakes = 0;
        Module._ztx_wake = () => {
          ++window.wakes;
          wake();
        };
      });
      await advance(game, 2000);
      if (closed) {
        assert.equal(await page.evaluate(() => window.wakes), 0, 'nothing wakes the closed game');
        assert.equal(await openBox(page), null, 'no box opens over the closed page');
      } else {
        assert.deepEqual(await openBox(page), { caption: 'Zentrix', text: 'Your Ball was lost.' });
      }
      assert.deepEqual(errors, []);
    }));
}
