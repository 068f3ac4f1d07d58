// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing kept is lost on the page: two tabs open at once see each other's
// kept screens, and saving one name from both leaves one whole file; where
// the browser refuses to store, Save says so in the error box, the screen is
// still downloaded, and what was kept before stays.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { test } from 'node:test';
import {
  chooseMenuItem, chromiumOnly, clickWindow, closeBox, keepScreen, openBox, openGame, until,
} from './support/browser.mjs';
import { boardCell, paletteSlot } from './support/pixels.mjs';
import { allowDownloads, downloaded, screenFile, withGame } from './support/session.mjs';

// Names the designer's screen in the Save dialog, ready for Enter.
async function nameInSave(page, name) {
  await chooseMenuItem(page, 'Screen Designer >', 'Save Level');
  await page.keyboard.type(name);
}

const keptInBrowser = (page) =>
  page.evaluate(async () => (await ZtxKept.read()).map((file) => ({ name: file.name, bytes: Array.from(file.bytes) })));

test('two tabs: a screen kept in one is listed by the other, and one name saved from both is one whole file', chromiumOnly, () =>
  withGame({}, async (game) => {
    const first = game;
    const second = await openGame(game.browser, game.server.url);
    for (const tab of [first, second]) await chooseMenuItem(tab.page, 'Screen Designer >', 'Start Designer');

    await nameInSave(first.page, 'S');
    await first.page.keyboard.press('Enter');
    await until(first.page, () => ZtxKept.stored.has('S.ZTX'));
    await chooseMenuItem(second.page, 'Screen Designer >', 'Open Level');
    await until(second.page, () =>
      Array.from(document.querySelectorAll('.dialog .kept button.screen')).some((row) => row.textContent === 'S.ZTX'));
    await second.page.keyboard.press('Escape');

    // Two different screens under one name, saved at the same moment.
    await clickWindow(first.page, ...Object.values(paletteSlot(3, 1)));
    await clickWindow(first.page, ...Object.values(boardCell(3, 0)));
    for (const tab of [first, second]) await nameInSave(tab.page, 'M');
    await Promise.all([first, second].map((tab) => tab.page.keyboard.press('Enter')));
    const own = [];
    for (const tab of [first, second]) {
      await until(tab.page, () => ZtxKept.stored.has('M.ZTX'));
      own.push(await tab.page.evaluate(() => Array.from(FS.readFile('/kept/M.ZTX'))));
    }
    assert.notDeepEqual(own[0], own[1]);
    const kept = (await keptInBrowser(first.page)).find((file) => file.name === 'M.ZTX');
    assert.ok(own.some((bytes) => kept && bytes.join() === kept.bytes.join()), 'M.ZTX is one tab\'s screen, whole');
    assert.deepEqual([...first.errors, ...second.errors], []);
  }));

// How a browser refuses: its storage full, where it aborts the write (as
// it does over its quota: Chromium's quota override takes effect too
// unreliably to test with), or switched off (as some private windows have
// it), where opening the database fails.
const refusals = [
  {
    how: 'full',
    refuse: (game) => game.page.evaluate(() => {
      const put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function (...args) {
        const request = put.apply(this, args);
        this.transaction.abort();
        return request;
      };
    }),
  },
  {
    how: 'switched off',
    refuse: async (game) => {
      await game.page.evaluateOnNewDocument(() => {
        indexedDB.open = () => {
          throw new DOMException('The operation is insecure.', 'SecurityError');
        };
      });
      await game.page.reload();
      await until(game.page, () => typeof ZtxStart !== 'undefined' && ZtxStart.ready);
    },
  },
];

for (const { how, refuse } of refusals) {
  test(`storage ${how}: Save says so, still downloads the screen, and what was kept stays`, chromiumOnly, () =>
    withGame({}, async (game) => {
      const { page } = game;
      const before = screenFile({ '4,4': 21, '9,6': 22 });
      await keepScreen(page, 'K.ZTX', before);
      await refuse(game);
      const downloads = await allowDownloads(game);

      await chooseMenuItem(page, 'Screen Designer >', 'Start Designer');
      await nameInSave(page, 'N');
      await page.keyboard.press('Enter');
      await until(page, () => !!document.querySelector('.box-veil'));
      assert.deepEqual(await openBox(page), {
        caption: 'Zentrix', text: 'This browser would not keep N.ZTX.\nIt is downloaded as a file only.',
      });
      await closeBox(page);
      assert.ok((await readFile(await downloaded(downloads, 'N.ZTX'))).length > 0);

      const other = await openGame(game.browser, game.server.url);
      assert.deepEqual(await keptInBrowser(other.page), [{ name: 'K.ZTX', bytes: Array.from(before) }]);
      assert.deepEqual([...game.errors, ...other.errors], []);
    }));
}
