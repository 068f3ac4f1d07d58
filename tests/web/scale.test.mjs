// SPDX-License-Identifier: GPL-3.0-or-later
// What a page adds: the window at the largest whole number of device pixels
// a pixel that fits, smaller where even one does not; at device pixel ratio
// 2 each pixel is a crisp 2 × 2 square; a tap places an item and a long press does what the right button
// does; the page can be installed, after one visit it loads and plays with
// the network off, and
// a new version replaces the offline copy once the page is seen online.
import assert from 'node:assert/strict';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { chromiumOnly, clickButton, pagePoint, shotOfWindow, started, until } from './support/browser.mjs';
import { board, boardBesideTheBall, boardCell, differences, paletteSlot } from './support/pixels.mjs';
import { rgbAt } from './support/png.mjs';
import { advance, linuxBoard, paths, screenFile, withGame, writeScratch } from './support/session.mjs';

test('at device pixel ratio 2 the window is drawn in crisp doubled pixels', chromiumOnly, () =>
  withGame({ deviceScaleFactor: 2 }, async (game) => {
    const { page, errors } = game;
    await clickButton(page, 'Play Game');
    await advance(game, 500);  // and then time holds still while the two are read
    const shot = await shotOfWindow(page);
    assert.equal(shot.width, 584 * 2);
    // The canvas is shown at one canvas pixel a device pixel, from a whole device pixel.
    const shown = await page.evaluate(() => {
      const box = ZtxScreen.canvas.getBoundingClientRect();
      const ratio = window.devicePixelRatio;
      return [box.width * ratio, box.height * ratio, (box.left * ratio) % 1, (box.top * ratio) % 1];
    });
    assert.deepEqual(shown, [584 * 2, 552 * 2, 0, 0]);
    const picture = await page.evaluate(() => {
      const data = ZtxScreen.pixels().data;
      const buttons = ZtxControls.buttons.map((b) => [b.offsetLeft, b.offsetTop, b.offsetWidth, b.offsetHeight]);
      return { pixels: Array.from(data), buttons };
    });
    const onButton = (x, y) => picture.buttons.some(([l, t, w, h]) => x >= l && x < l + w && y >= t && y < t + h);
    let differing = 0, first = null;
    for (let y = 0; y < 552; ++y) {
      for (let x = 0; x < 584; ++x) {
        const at = (y * 584 + x) * 4;
        if (picture.pixels[at + 3] === 0 || onButton(x, y)) continue;
        const expected = (picture.pixels[at] << 16) | (picture.pixels[at + 1] << 8) | picture.pixels[at + 2];
        for (const [dx, dy] of [[0, 0], [1, 0], [0, 1], [1, 1]]) {
          if (rgbAt(shot, 2 * x + dx, 2 * y + dy) === expected) continue;
          if (differing++ === 0) first = { x, y };
        }
      }
    }
    assert.equal(differing, 0, `device pixels differ from their window pixel, the first at ${JSON.stringify(first)}`);
    assert.deepEqual(errors, []);
  }));

test('the window takes the largest whole factor that fits, and shrinks where one does not', chromiumOnly, () =>
  withGame({}, async (game) => {
    const { page, errors } = game;
    // Browser window in CSS pixels, device pixel ratio: device pixels a window
    // pixel. Each case differs from the one before in size, since Chromium's
    // emulation of another ratio alone raises no event for the page.
    const cases = [
      [800, 640, 1, 1],
      [1300, 1200, 1, 2],
      [1300, 1100, 1, 1],    // 1100 is under twice 552
      [1800, 1700, 1, 3],
      [800, 640, 1.5, 1],
      [820, 640, 2, 2],
      [800, 640, 3, 3],
      [390, 844, 1, 390 / 584],  // a phone, upright
    ];
    // Notes the browser window each fit was made for.
    await page.evaluate(() => {
      const fit = ZtxScreen.fit.bind(ZtxScreen);
      ZtxScreen.fit = () => {
        fit();
        window.fittedTo = [innerWidth, innerHeight, devicePixelRatio];
      };
      ZtxScreen.fit();
    });
    for (const [width, height, ratio, scale] of cases) {
      await page.setViewport({ width, height, deviceScaleFactor: ratio });
      await until(page, (...wanted) => String(window.fittedTo) === String(wanted), width, height, ratio);
      const shown = await page.evaluate(() => {
        const box = ZtxScreen.canvas.getBoundingClientRect();
        return { scale: ZtxScreen.deviceScale, right: box.right, bottom: box.bottom, smooth: ZtxScreen.context.imageSmoothingEnabled };
      });
      const label = `${width} × ${height} at ${ratio}`;
      assert.ok(Math.abs(shown.scale - scale) < 1e-9, `${label}: ${shown.scale} device pixels a pixel`);
      assert.ok(shown.right <= width && shown.bottom <= height, `${label}: the window fits`);
      assert.equal(shown.smooth, scale < 1, `${label}: smoothed only when shrunk`);
    }
    assert.deepEqual(errors, []);
  }));

test('a tap places an item, and a long press clears it as the right button does', chromiumOnly, () =>
  withGame({}, async (game) => {
    const { page, errors } = game;
    await game.cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
    const tap = async (point) => {
      const at = await pagePoint(page, point.x, point.y);
      await page.touchscreen.tap(at.x, at.y);
    };
    await clickButton(page, 'Play Game');
    await tap(paletteSlot(0));
    await tap(boardCell(9, 8));
    const placed = await linuxBoard(game, await writeScratch(game, 'placed.ztx', screenFile({ '9,8': 17 })));
    const cell = (x, y) => !(x >= 9 * 16 && x < 10 * 16 && y >= 8 * 16 && y < 9 * 16);
    let found = differences(await shotOfWindow(page), 1, placed, board, cell);
    assert.equal(found.count, 0, 'the tap put down the deflector');

    await tap(paletteSlot(1));
    const at = await pagePoint(page, ...Object.values(boardCell(9, 8)));
    await page.touchscreen.touchStart(at.x, at.y);
    await advance(game, 600);
    await page.touchscreen.touchEnd();
    const empty = await linuxBoard(game, await writeScratch(game, 'empty.ztx', screenFile()));
    found = differences(await shotOfWindow(page), 1, empty, board, cell);
    assert.equal(found.count, 0, 'the long press cleared the cell');
    assert.deepEqual(errors, []);
  }));

test('the page can be installed, and after one visit loads and plays with the network off', chromiumOnly, () =>
  withGame({}, async (game) => {
    const { page, errors } = game;
    const manifest = await game.cdp.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, []);
    assert.equal(JSON.parse(manifest.data).name, 'A Zentrix');
    assert.deepEqual((await game.cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
    await until(page, () => navigator.serviceWorker.controller !== null);
    await page.setOfflineMode(true);
    await game.server.close();
    await page.reload();
    await until(page, started);
    await clickButton(page, 'Play Game');
    const shot = await shotOfWindow(page);
    assert.ok(boardBesideTheBall(shot, 1, await linuxBoard(game, join(paths.levels, 'A.ztx'))), 'screen A is played');
    assert.deepEqual(errors, []);
  }));

test('a new version replaces the offline copy the next time the page is online', chromiumOnly, async () => {
  const folder = await mkdtemp(join(tmpdir(), 'ztx-web-page-'));
  await cp(paths.page, folder, { recursive: true });
  try {
    await withGame({ folder }, async (game) => {
      const { page, errors } = game;
      await until(page, () => navigator.serviceWorker.controller !== null);
      // A new build: another page and another version of the service worker.
      const index = join(folder, 'index.html');
      await writeFile(index, (await readFile(index, 'utf8')).replace('<head>', '<head>\n<meta name="build" content="2">'));
      const worker = join(folder, 'sw.js');
      await writeFile(worker, (await readFile(worker, 'utf8')).replace(/const VERSION = '[^']*'/, "const VERSION = 'next'"));
      await page.reload();
      await until(page, started);
      await until(page, async () => {
        const names = await caches.keys();
        return names.length > 0 && names.every((name) => name.endsWith(' next'));
      });
      await page.setOfflineMode(true);
      await game.server.close();
      await page.reload();
      await until(page, started);
      assert.equal(await page.$eval('meta[name="build"]', (meta) => meta.content), '2');
      assert.deepEqual(errors, []);
    });
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
});
