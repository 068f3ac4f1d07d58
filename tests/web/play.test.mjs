// SPDX-License-Identifier: GPL-3.0-or-later
// Playing on the page: clicks put down deflectors, a finished screen has
// its own box and the cues reach Web Audio, the Start Screen menu keeps its
// check mark and starts the game there, the keyboard works the buttons, and
// a file dialog left open while the clock runs out neither crashes the page
// nor loses the screen.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';
import { chooseMenuItem, chromiumOnly, clickButton, clickWindow, closeBox, keepScreen, openBox, shotOfWindow, until } from './support/browser.mjs';
import { board, boardBesideTheBall, boardCell, differences, paletteSlot } from './support/pixels.mjs';
import { advance, advanceUntil, linuxBoard, paths, screenFile, withGame, writeScratch } from './support/session.mjs';

const ccMirrorBack = 17, ccMirrorFwd = 18, ccEnergyPill = 21;

test('clicks put down deflectors', () =>
  withGame({}, async (game) => {
    const { page, errors } = game;
    await clickButton(page, 'Play Game');
    await clickWindow(page, ...Object.values(paletteSlot(0)));
    await clickWindow(page, ...Object.values(boardCell(9, 8)));
    await clickWindow(page, ...Object.values(paletteSlot(1)));
    await clickWindow(page, ...Object.values(boardCell(11, 8)));
    const shot = await shotOfWindow(page);
    const placed = await linuxBoard(game, await writeScratch(game, 'placed.ztx',
      screenFile({ '9,8': ccMirrorBack, '11,8': ccMirrorFwd })));
    const inCells = (x, y) => y >= 8 * 16 && y < 9 * 16 && ((x >= 9 * 16 && x < 10 * 16) || (x >= 11 * 16 && x < 12 * 16));
    const found = differences(shot, 1, placed, board, (x, y) => !inCells(x, y));
    assert.equal(found.count, 0, `the deflectors differ from the Linux game's tiles at ${JSON.stringify(found.first)}`);
    assert.deepEqual(errors, []);
  }));

test('a finished screen shows its own box, the boxes behind it wait their turn, and the cues reach Web Audio', () =>
  withGame({}, async (game) => {
    const { page, errors } = game;
    // Screen A, kept by the player, holds one pill on the ball's way; the
    // kept B cannot be read, so its error box follows the finished screen's.
    await keepScreen(page, 'A.ztx', screenFile({ '2,0': ccEnergyPill }));
    const bad = screenFile().toString('latin1');
    await keepScreen(page, 'B.ztx', Buffer.from('q1' + bad.slice(2), 'latin1'));
    assert.equal(await page.evaluate(() => ZtxAudio.started), 0);
    await clickButton(page, 'Play Game');
    await advance(game, 1000);
    assert.deepEqual(await openBox(page), { caption: 'Marvolo', text: 'All Energy Pills Collected\nScreen Complete' });
    assert.ok(await page.evaluate(() => ZtxAudio.started) >= 1, 'the pill cue reached Web Audio');
    await closeBox(page);
    assert.deepEqual(await openBox(page), { caption: 'Zentrix', text: "'q1' is not a valid integer value" });
    await closeBox(page);
    await advance(game, 200);
    assert.equal(await openBox(page), null);
    assert.deepEqual(errors, []);
  }));

test('the Start Screen menu checks K and plays K, worked from the keyboard', () =>
  withGame({}, async (game) => {
    const { page, errors } = game;
    // "Play Game" has the focus; Tab moves to "Start Screen >".
    await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    for (let i = 0; i < 2; ++i) await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    await clickButton(page, 'Start Screen >');
    const checks = await page.$$eval('.menu .item', (items) =>
      items.map((item) => item.textContent + ':' + item.getAttribute('aria-checked')));
    assert.deepEqual(checks, ['A:false', 'F:false', 'K:true', 'P:false', 'U:false']);
    await page.keyboard.press('Escape');
    // P alone presses "Play Game".
    await page.keyboard.press('p');
    const shot = await shotOfWindow(page);
    assert.ok(boardBesideTheBall(shot, 1, await linuxBoard(game, join(paths.levels, 'K.ztx'))), 'screen K is played');
    assert.deepEqual(errors, []);
  }));

test('a file dialog left open until the clock runs out: the box follows and the page goes on', chromiumOnly, () =>
  withGame({}, async (game) => {
    const { page, errors } = game;
    await clickButton(page, 'Play Game');
    await chooseMenuItem(page, 'Screen Designer >', 'Open Level');
    assert.ok(await page.$('.dialog-veil'), 'the open dialog is shown');
    // 1500 seconds of at least 160 ms each: the clock runs out while the ball stands still.
    assert.ok(await advanceUntil(game, () => openBox(page), 1500 * 170, 10000), 'a box opens');
    assert.deepEqual(await openBox(page), { caption: 'Zentrix', text: 'Out of time.' });
    await closeBox(page);
    assert.ok(await page.$('.dialog-veil'), 'the dialog is still open');

    const screen = await writeScratch(game, 'picked.ztx', screenFile({ '5,5': 22, '20,12': 22, '8,3': ccEnergyPill }));
    const picker = await page.$('.dialog input[type=file]');
    await picker.uploadFile(screen);
    await until(page, () => !document.querySelector('.dialog-veil'));
    const opened = await linuxBoard(game, screen);
    assert.ok(boardBesideTheBall(await shotOfWindow(page), 1, opened), 'the picked screen is opened in the designer');
    // Play goes on over it.
    const before = await shotOfWindow(page);
    await advance(game, 400);
    assert.ok(differences(await shotOfWindow(page), 1, before, { x: 0, y: 0 }).count > 0, 'the ball moves on');
    assert.deepEqual(errors, []);
  }));
