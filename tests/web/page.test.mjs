// SPDX-License-Identifier: GPL-3.0-or-later
// The page loads with no console error, under a path of its own, with a
// policy that lets in only its own files; at device pixel ratio 1 its
// window is the Linux window pixel for pixel (the push buttons, the page's
// own, aside) and its board is what `ztx render` draws.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';
import { shotOfWindow } from './support/browser.mjs';
import { board, boardBesideTheBall, differences } from './support/pixels.mjs';
import { advance, linuxBoard, linuxWindow, paths, withGame } from './support/session.mjs';

test('the page is the Linux window, and plays screen A', () =>
  withGame({}, async (game) => {
    const { page, errors } = game;
    const policy = await page.$eval('meta[http-equiv="Content-Security-Policy"]', (meta) => meta.content);
    assert.match(policy, /default-src 'self'/);
    assert.doesNotMatch(policy, /https?:|\*|blob:|data:|'unsafe-inline'|'unsafe-eval'/);

    // The title wholly revealed, before the first glint.
    await advance(game, 3900);
    const shot = await shotOfWindow(page);
    assert.equal(shot.width, 584, 'the window at one device pixel a pixel');
    const shown = await page.evaluate(() => {
      const picture = ZtxScreen.pictureContext.getImageData(0, 0, 584, 552).data;
      const buttons = ZtxControls.buttons.map((b) => ({ x: b.offsetLeft, y: b.offsetTop, w: b.offsetWidth, h: b.offsetHeight }));
      return { alpha: Array.from(picture.filter((_, i) => i % 4 === 3)), buttons };
    });
    const inWindow = (x, y) => shown.alpha[y * 584 + x] !== 0;
    const onButton = (x, y) => shown.buttons.some((b) => x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h);
    assert.ok(!inWindow(0, 0) && !inWindow(583, 551) && inWindow(292, 276), 'the page shows through at the corners');
    const linux = await linuxWindow(game);
    const found = differences(shot, 1, linux, { x: 0, y: 0 }, (x, y) => !inWindow(x, y) || onButton(x, y));
    assert.equal(found.count, 0, `window pixels differ from the Linux window's, the first at ${JSON.stringify(found.first)}`);

    await page.evaluate(() => ZtxControls.buttons[0].click());
    const playing = await shotOfWindow(page);
    assert.ok(boardBesideTheBall(playing, 1, await linuxBoard(game, join(paths.levels, 'A.ztx'))),
      `the board of screen A differs from ztx render beyond the ball: ${JSON.stringify(differences(playing, 1, await linuxBoard(game, join(paths.levels, 'A.ztx')), board))}`);
    assert.deepEqual(errors, []);
  }));
