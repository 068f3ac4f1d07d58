// SPDX-License-Identifier: GPL-3.0-or-later
// One test's own browser, with a fresh profile, stopped when the test ends;
// and the game's page in it. BROWSER picks the engine: Debian's Chromium
// (the default) or Firefox ESR, headless, through puppeteer, or WebKitGTK's
// MiniBrowser on a private X server (./webkit.mjs). Chromium talks to the
// test over a pipe and quits when the pipe closes, so it dies with the test
// even when the test is killed outright (a timeout's SIGKILL). Each runs in a
// process group of its own, which closing kills, and nothing else.
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { decodePng } from './png.mjs';
import { launchWebKit } from './webkit.mjs';

export const engine = process.env.BROWSER || 'chromium';
if (!['chromium', 'firefox', 'webkit'].includes(engine)) throw new Error(`BROWSER=${engine}: chromium, firefox or webkit`);

// Where a test needs what only Chromium offers (the DevTools protocol's
// virtual time, device emulation, request interception, several tabs):
// `test(name, chromiumOnly, ...)` skips it in the other engines.
export const chromiumOnly = { skip: engine !== 'chromium' && `needs Chromium, not ${engine}` };

export async function launchBrowser(options = {}) {
  if (engine === 'webkit') {
    const webkit = await launchWebKit(options);
    return { browser: { newPage: async () => webkit.page }, close: webkit.close, log: webkit.log, pid: webkit.pid };
  }
  const { deviceScaleFactor = 1, width = 800, height = 640 } = options;
  const profile = await mkdtemp(join(tmpdir(), 'ztx-web-'));
  const args = [
    '--force-color-profile=srgb',
    '--autoplay-policy=user-gesture-required',
    '--no-first-run',
    '--no-default-browser-check',
  ];
  // Chromium refuses to run as root inside its sandbox.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch(engine === 'firefox' ? {
    browser: 'firefox',
    executablePath: process.env.ZTX_FIREFOX || '/usr/bin/firefox-esr',
    headless: true,
    userDataDir: profile,
    defaultViewport: { width, height, deviceScaleFactor },
  } : {
    executablePath: process.env.ZTX_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    pipe: true,
    userDataDir: profile,
    args,
    defaultViewport: { width, height, deviceScaleFactor },
  });
  const pid = browser.process().pid;
  return {
    browser,
    pid,
    async close() {
      await browser.close().catch(() => {});
      try {
        process.kill(-pid, 'SIGKILL');
      } catch {
        // Already gone.
      }
      await rm(profile, { recursive: true, force: true });
    },
  };
}

export const started = () => typeof ZtxStart !== 'undefined' && ZtxStart.ready;

// Opens the page and waits until the game has started; console errors and
// uncaught exceptions are collected in `errors`.
export async function openGame(browser, url) {
  const page = await browser.newPage();
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.goto(url, { waitUntil: 'load' });
  await until(page, started);
  return { page, errors };
}

// Waits, in real time, until `check` holds on the page: the page's own
// waiting (animation frames, timeouts) stands still while its time is held.
// Up to 30 s: a loaded machine has kept the audio service a good 10 s.
export async function until(page, check, ...args) {
  for (let tries = 0; tries < 600; ++tries) {
    if (await page.evaluate(check, ...args)) return;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error('the page never came to ' + check);
}

// Keeps a screen in the page's storage as the player's own, and opens the
// page again so that the game finds it.
export async function keepScreen(page, name, bytes) {
  await page.evaluate((file, data) => ZtxKept.store('readwrite', (s) => s.put(new Uint8Array(data), file)),
    name, Array.from(bytes));
  await page.reload();
  await until(page, started);
}

// Where the window lies on the page: its top-left corner in CSS pixels and
// CSS pixels per window pixel.
export function windowPlace(page) {
  return page.evaluate(() => {
    const box = ZtxScreen.canvas.getBoundingClientRect();
    return { left: box.left, top: box.top, scale: ZtxScreen.cssScale, device: ZtxScreen.deviceScale };
  });
}

// The page's CSS point over the middle of window pixel (x, y).
export async function pagePoint(page, x, y) {
  const place = await windowPlace(page);
  return { x: place.left + (x + 0.5) * place.scale, y: place.top + (y + 0.5) * place.scale };
}

export async function clickWindow(page, x, y, options = {}) {
  const at = await pagePoint(page, x, y);
  await page.mouse.click(at.x, at.y, options);
}

// What the window's canvas shows, in device pixels. It is read from the
// canvas, not from a screenshot: a screenshot waits for a frame, which may
// never come while the page's time is held.
export async function shotOfWindow(page) {
  const url = await page.evaluate(() => ZtxScreen.canvas.toDataURL('image/png'));
  return decodePng(Buffer.from(url.slice(url.indexOf(',') + 1), 'base64'));
}

// Clicks the element shown now whose text is the caption, among those the
// selector finds.
async function clickByText(page, selector, caption) {
  const box = await page.$$eval(selector, (nodes, wanted) => {
    const node = nodes.find((n) => n.textContent.trim() === wanted);
    const r = node && node.getBoundingClientRect();
    return r && { x: r.x + r.width / 2, y: r.y + r.height / 2 };
  }, caption);
  if (!box) throw new Error(`nothing to click reads "${caption}"`);
  await page.mouse.click(box.x, box.y);
}

export const clickButton = (page, caption) => clickByText(page, 'button', caption);

// Chooses a menu item by its caption, after opening the menu with its button.
export async function chooseMenuItem(page, buttonCaption, itemCaption) {
  await clickButton(page, buttonCaption);
  await clickByText(page, '.menu .item', itemCaption);
}

// The box shown now, if any: its caption and text.
export function openBox(page) {
  return page.evaluate(() => {
    const box = document.querySelector('.box-veil .box');
    return box && { caption: box.querySelector('.caption').textContent, text: box.querySelector('.message').textContent };
  });
}

// Closes the box with its OK button, which has the focus, from the keyboard:
// a mouse move waits for a frame, which does not come while the page's time
// is held.
export async function closeBox(page) {
  await page.keyboard.press('Enter');
}
