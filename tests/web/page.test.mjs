// SPDX-License-Identifier: GPL-3.0-or-later
// The page loads with no console error, from a folder of static files served
// under a path of its own, with a policy that lets in only its own files; at device pixel ratio 1 its
// window is the Linux window pixel for pixel (the push buttons, the page's
// own, aside) and its board is what `ztx render` draws. The About box is cut
// to its ellipse and play goes on behind it. The window's own minimise and
// close buttons do what a player of a page expects, and while the page is
// hidden play holds still and the cues are silent. `./play-web` serves the
// page on 127.0.0.1. A test's browser dies with the test, however the test
// ends.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdtemp, rm } from 'node:fs/promises';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { basename, extname, join } from 'node:path';
import { test } from 'node:test';
import { chromiumOnly, clickButton, clickWindow, engine, launchBrowser, openGame, shotOfWindow, until } from './support/browser.mjs';
import { board, boardBesideTheBall, differences } from './support/pixels.mjs';
import { advance, linuxBoard, linuxTitleWindows, pageFiles, paths, withGame } from './support/session.mjs';

// Its window is compared while the title's glints stand still: in Chromium only.
test('the page is the Linux window, and plays screen A', chromiumOnly, () =>
  withGame({}, async (game) => {
    const { page, errors } = game;
    const policy = await page.$eval('meta[http-equiv="Content-Security-Policy"]', (meta) => meta.content);
    assert.match(policy, /default-src 'self'/);
    assert.doesNotMatch(policy, /https?:|\*|blob:|data:|'unsafe-inline'|'unsafe-eval'/);
    // Static files: one page, with its style and the scripts of its first
    // frame in it, its program in one script and one module, a service
    // worker, its manifest, pictures, sounds and screens; all it loads comes
    // from its own folder under the path it is served at.
    const files = await pageFiles();
    const ofKind = (kind) => files.filter((name) => extname(name) === kind).map((name) => basename(name)).sort();
    assert.deepEqual([ofKind('.html'), ofKind('.js'), ofKind('.wasm'), ofKind('.css'), ofKind('.webmanifest')],
      [['index.html'], ['Zentrix.js', 'sw.js'], ['Zentrix.wasm'], [], ['manifest.webmanifest']]);
    assert.deepEqual(ofKind('.ztx'), [...'ABCDEFGHIJKLMNOPQRSTUVWXYZ'].map((letter) => letter + '.ztx'), 'the shipped screens');
    assert.deepEqual(files.filter((name) => !['.html', '.js', '.wasm', '.css', '.webmanifest', '.png', '.wav', '.ztx']
      .includes(extname(name))), []);
    const loaded = await page.evaluate(() => performance.getEntriesByType('resource').map((entry) => entry.name));
    assert.ok(loaded.some((url) => url.endsWith('Zentrix.wasm')) && loaded.some((url) => url.endsWith('A.ztx')));
    assert.deepEqual(loaded.filter((url) => !url.startsWith(game.server.url)), [], 'loaded from elsewhere');
    // Canvases in memory, where WebKit does not draw them on the graphics card.
    assert.deepEqual(await page.evaluate(() => [ZtxScreen.context, ZtxScreen.pictureContext]
      .map((context) => context.getContextAttributes().willReadFrequently)), [true, true]);

    // The title wholly revealed.
    await advance(game, 3900);
    const shot = await shotOfWindow(page);
    assert.equal(shot.width, 584, 'the window at one device pixel a pixel');
    const shown = await page.evaluate(() => {
      const picture = ZtxScreen.pixels().data;
      const buttons = ZtxControls.buttons.map((b) => ({ x: b.offsetLeft, y: b.offsetTop, w: b.offsetWidth, h: b.offsetHeight }));
      return { alpha: Array.from(picture.filter((_, i) => i % 4 === 3)), buttons };
    });
    const inWindow = (x, y) => shown.alpha[y * 584 + x] !== 0;
    const onButton = (x, y) => shown.buttons.some((b) => x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h);
    assert.ok(!inWindow(0, 0) && !inWindow(583, 551) && inWindow(292, 276), 'the page shows through at the corners');
    // It is the Linux window in one of the looks the glints give it.
    const found = (await linuxTitleWindows(game)).map((linux) =>
      differences(shot, 1, linux, { x: 0, y: 0 }, (x, y) => !inWindow(x, y) || onButton(x, y)));
    const closest = found.reduce((best, each) => (each.count < best.count ? each : best));
    assert.equal(closest.count, 0, `window pixels differ from the Linux window's, the first at ${JSON.stringify(closest.first)}`);

    await page.evaluate(() => ZtxControls.buttons[0].click());
    const playing = await shotOfWindow(page);
    assert.ok(boardBesideTheBall(playing, 1, await linuxBoard(game, join(paths.levels, 'A.ztx'))),
      `the board of screen A differs from ztx render beyond the ball: ${JSON.stringify(differences(playing, 1, await linuxBoard(game, join(paths.levels, 'A.ztx')), board))}`);
    assert.deepEqual(errors, []);
  }));

// The program held back: the page's script alone shows the cabinet, and
// every pixel it shows is the game's first frame's but where the game draws
// its two glyph buttons and its signature over the wood.
test("before the program is in, the page's script shows the cabinet of the game's first frame", chromiumOnly, () =>
  withGame({}, async (game) => {
    // A context of its own: the first page's service worker would answer.
    const page = await (await game.browser.createBrowserContext()).newPage();
    await page.setRequestInterception(true);
    let release, asked = false;
    const held = new Promise((resolve) => (release = resolve));
    page.on('request', async (request) => {
      if (request.url().endsWith('.wasm')) {
        asked = true;
        await held;
      }
      request.continue();
    });
    await page.goto(game.server.url, { waitUntil: 'domcontentloaded' });
    await until(page, () => performance.getEntriesByName('cabinet drawn').length > 0);
    await page.evaluate(() => {
      window.early = ZtxScreen.pixels();
      const present = ZtxScreen.present;
      ZtxScreen.present = function (...args) {
        present.apply(this, args);
        window.first ??= this.pixels();
      };
    });
    assert.ok(asked && !(await page.evaluate(() => ZtxScreen.drawn)), 'the program held back');
    release();
    await until(page, () => window.first !== undefined);
    const found = await page.evaluate(() => {
      const early = window.early.data, first = window.first.data;
      let shown = 0, inside = 0;
      const differ = [];
      for (let i = 0; i < early.length; i += 4) {
        if (first[i + 3] !== 0) ++inside;
        if (early[i + 3] === 0) continue;
        ++shown;
        if ([0, 1, 2, 3].some((c) => early[i + c] !== first[i + c])) differ.push({ x: (i / 4) % 584, y: Math.floor(i / 4 / 584) });
      }
      return { shown, inside, differ };
    });
    assert.ok(found.shown > 0.95 * found.inside, `the cabinet shows ${found.shown} of the window's ${found.inside} pixels`);
    const glyphs = ({ x, y }) => x >= 509 && x < 540 && y >= 1 && y < 15;
    const signature = ({ x, y }) => x >= 20 && x < 300 && y >= 468 && y < 500;
    assert.deepEqual(found.differ.filter((p) => !glyphs(p) && !signature(p)), [], 'pixels the game does not show');
  }));

test('the About box is cut to its ellipse, and play goes on behind it', () =>
  withGame({}, async (game) => {
    const { page, errors } = game;
    await page.keyboard.press('p');
    await advance(game, 200);
    await page.keyboard.press('a');
    const before = await shotOfWindow(page);
    await advance(game, 400);
    const after = await shotOfWindow(page);
    assert.ok(differences(after, 1, before, { x: 0, y: 0 }).count > 0, 'the ball goes on behind the box');
    // Outside the ellipse, at the box's corners, the ball is clear and the
    // window shows through; inside, the ball covers it.
    const alpha = await page.evaluate(() => {
      const { rgba, width, height } = ZtxAbout.picture;
      const at = (x, y) => rgba[(y * width + x) * 4 + 3];
      return [at(2, 2), at(width - 3, 2), at(2, height - 3), at(width - 3, height - 3), at(width >> 1, height >> 1)];
    });
    assert.deepEqual(alpha, [0, 0, 0, 0, 255]);
    assert.ok(await page.$eval('.about canvas', (ball) => ball.getContext('2d').getContextAttributes().willReadFrequently));
    assert.equal(await page.$eval('.about', (box) => getComputedStyle(box).backgroundColor), 'rgba(0, 0, 0, 0)');
    // Escape does not close it; OK does.
    await page.keyboard.press('Escape');
    assert.ok(await page.$eval('.about-veil', (veil) => !veil.hidden));
    await page.keyboard.press('Enter');
    assert.ok(await page.$eval('.about-veil', (veil) => veil.hidden));
    assert.deepEqual(errors, []);
  }));

test("the window's own buttons: minimise folds it away and holds play, close ends the game", () =>
  withGame({}, async (game) => {
    const { page, errors } = game;
    await page.keyboard.press('p');
    await clickWindow(page, 509 + 7, 1 + 7);
    assert.ok(await page.$eval('#cabinet', (cabinet) => cabinet.hidden), 'the window is folded away');
    assert.equal(await page.evaluate(() => ZtxGame.due), -1, 'no tick is due while it is folded');
    await clickButton(page, 'A Zentrix');
    assert.ok(await page.$eval('#cabinet', (cabinet) => !cabinet.hidden));
    assert.ok(await page.evaluate(() => ZtxGame.due) >= 0, 'play goes on');
    await clickWindow(page, 525 + 7, 1 + 7);
    assert.ok(await page.$eval('#stage', (stage) => stage.hidden), 'the game is closed');
    assert.ok(await page.$eval('#closed', (closed) => !closed.hidden), 'and offers to start again');
    assert.deepEqual(errors, []);
  }));

test('while the page is hidden play holds still and the cues are silent; shown again, it goes on', chromiumOnly, () =>
  withGame({}, async (game) => {
    const { page, errors } = game;
    await page.keyboard.press('p');  // a key pressed lets the page sound
    await advance(game, 200);
    const { windowId } = await game.cdp.send('Browser.getWindowForTarget');
    const windowState = (state) => game.cdp.send('Browser.setWindowBounds', { windowId, bounds: { windowState: state } });
    const sound = () => page.evaluate(() => ({ muted: ZtxAudio.muted, state: ZtxAudio.context.state }));
    await until(page, () => ZtxAudio.context.state === 'running');

    await windowState('minimized');
    await until(page, () => document.hidden);
    assert.equal(await page.evaluate(() => ZtxGame.due), -1, 'no tick is due while the page is hidden');
    await until(page, () => ZtxAudio.context.state === 'suspended');
    assert.deepEqual(await sound(), { muted: true, state: 'suspended' });
    const held = await shotOfWindow(page);
    await advance(game, 400);
    assert.equal(differences(await shotOfWindow(page), 1, held, { x: 0, y: 0 }).count, 0, 'the ball stands still');

    await windowState('normal');
    await until(page, () => !document.hidden);
    await advance(game, 400);
    await until(page, () => ZtxAudio.context.state === 'running');
    assert.deepEqual(await sound(), { muted: false, state: 'running' });
    assert.ok(differences(await shotOfWindow(page), 1, held, { x: 0, y: 0 }).count > 0, 'the ball goes on');
    assert.deepEqual(errors, []);
  }));

// Firefox talks to its test over a socket, which outlives a test killed outright.
const firefoxSkips = { skip: engine === 'firefox' && 'Firefox outlives its test' };
test('a browser dies with the test that started it, even one killed outright', firefoxSkips, async () => {
  const starter = `import { launchBrowser } from ${JSON.stringify(new URL('./support/browser.mjs', import.meta.url).href)};
    console.log((await launchBrowser()).pid);
    setInterval(() => {}, 1000);`;
  // Its profile is left behind: in a folder of the test's own.
  const scratch = await mkdtemp(join(tmpdir(), 'ztx-web-killed-'));
  const child = spawn(process.execPath, ['--input-type=module', '-e', starter],
    { stdio: ['ignore', 'pipe', 'inherit'], env: { ...process.env, TMPDIR: scratch } });
  const [line] = await once(child.stdout, 'data');
  const browser = Number(line.toString());
  const alive = () => {
    try {
      process.kill(-browser, 0);
      return true;
    } catch {
      return false;
    }
  };
  try {
    assert.ok(alive(), 'the browser runs in a process group of its own');
    child.kill('SIGKILL');
    for (let tries = 0; tries < 100 && alive(); ++tries) await new Promise((resolve) => setTimeout(resolve, 100));
    assert.ok(!alive(), 'the browser and its helpers are gone');
  } finally {
    if (alive()) process.kill(-browser, 'SIGKILL');
    await rm(scratch, { recursive: true, force: true });
  }
});

test('./play-web serves the page on 127.0.0.1, where it plays', async () => {
  const free = createServer().listen(0, '127.0.0.1');
  await once(free, 'listening');
  const port = free.address().port;
  await new Promise((resolve) => free.close(resolve));
  // In a process group of its own, killed when the test closes the shell's
  // input or the test ends in any way.
  const root = new URL('../..', import.meta.url).pathname;
  const script = spawn('sh', ['-c', 'trap "kill 0" EXIT; ./play-web "$1" >/dev/null & read _', 'sh', String(port)],
    { cwd: root, detached: true, stdio: ['pipe', 'ignore', 'inherit'] });
  const { browser, close } = await launchBrowser();
  try {
    const url = `http://127.0.0.1:${port}/`;
    for (let tries = 0; tries < 600 && !(await fetch(url).then(() => true, () => false)); ++tries) {
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    const { page, errors } = await openGame(browser, url);
    await clickButton(page, 'Play Game');
    assert.ok(await page.evaluate(() => ZtxGame.due) >= 0, 'the ball runs');
    assert.deepEqual(errors, []);
  } finally {
    await close();
    script.stdin.end();
    await once(script, 'exit');
  }
});
