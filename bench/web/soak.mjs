// SPDX-License-Identifier: GPL-3.0-or-later
// The page's soak (bench/soak.sh web): random player events on the game's
// page for a number of minutes, the same events as the windows' soaks; every
// box, menu or dialog answered by a click, Enter or Escape, the Open dialog's
// file picker given a shipped screen, a screen of random bytes or nothing.
// Each minute it prints the events so far, the page's JS heap, the page
// process's RSS and the memory of all the browser's processes; at the end
// every console error, uncaught exception and crash. BROWSER picks the
// engine (tests/web/support/browser.mjs). Outside Chromium the file picker
// is not answered and there is no JS heap to read (-). In WebKit, driven
// over WebDriver, a right click is a long press (its WebDriver right button
// is never let go), and the browser's own output is searched for a crashed
// page process.
// Usage: node bench/web/soak.mjs --page FOLDER --minutes N --seed N
import { mkdtemp, readdir, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { engine, launchBrowser, openGame, pagePoint } from '../../tests/web/support/browser.mjs';
import { serve } from '../../tests/web/support/server.mjs';

const args = parseArgs({
  options: { page: { type: 'string' }, minutes: { type: 'string' }, seed: { type: 'string', default: '1' } },
}).values;
const minutes = Number(args.minutes);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A small seeded generator (mulberry32): the same seed, the same choices.
let state = Number(args.seed) >>> 0;
function random() {
  state = (state + 0x6d2b79f5) >>> 0;
  let t = state;
  t = Math.imul(t ^ (t >>> 15), t | 1);
  t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
  return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
}
const roll = (n) => Math.floor(random() * n);
const pick = (list) => list[roll(list.length)];

// The renderer's RSS, and the proportional share (PSS) of the memory of a
// process and every process under it, in MB, from /proc: summing RSS would
// count the pages they share once for each.
async function processTree(root) {
  const children = new Map();
  for (const name of await readdir('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    const stat = await readFile(`/proc/${name}/stat`, 'utf8').catch(() => '');
    const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
    if (!children.has(ppid)) children.set(ppid, []);
    children.get(ppid).push(Number(name));
  }
  const all = [];
  for (const queue = [root]; queue.length;) {
    const pid = queue.shift();
    all.push(pid);
    queue.push(...(children.get(pid) || []));
  }
  const field = async (pid, file, name) => {
    const text = await readFile(`/proc/${pid}/${file}`, 'utf8').catch(() => '');
    return Number(new RegExp(`${name}:\\s+(\\d+)`).exec(text)?.[1] || 0) / 1024;
  };
  let total = 0, renderer = 0;
  for (const pid of all) {
    total += await field(pid, 'smaps_rollup', 'Pss');
    const command = await readFile(`/proc/${pid}/cmdline`, 'utf8').catch(() => '');
    const pageProcess = command.includes('--type=renderer') ? !command.includes('--extension-process')
      : command.includes('WebKitWebProcess') || command.includes('-contentproc');
    if (pageProcess) {
      renderer = Math.max(renderer, await field(pid, 'status', 'VmRSS'));
    }
  }
  return { total, renderer };
}

const scratch = await mkdtemp(join(tmpdir(), 'ztx-soak-'));
const server = await serve(args.page);
const { browser, close, pid, log } = await launchBrowser();
const problems = [];
let crashed = '';
const wentAway = () => (crashed ||= 'the browser went away');
const chromium = engine === 'chromium';
if (engine !== 'webkit') browser.on('disconnected', wentAway);
try {
  const { page, errors } = await openGame(browser, server.url);
  page.on('error', (error) => (crashed ||= `the page crashed: ${error}`));
  let jsHeap = async () => '-';
  if (chromium) {
    // Downloads (Save offers one) land in the scratch folder.
    const browserCdp = await browser.target().createCDPSession();
    await browserCdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: scratch });
    const cdp = await page.createCDPSession();
    await cdp.send('Performance.enable');
    jsHeap = async () => {
      const { metrics } = await cdp.send('Performance.getMetrics');
      return (metrics.find((m) => m.name === 'JSHeapUsedSize').value / 1048576).toFixed(1);
    };

    // The Open dialog's picker: a shipped screen, random bytes, or nothing.
    const shipped = join(args.page, 'Levels');
    const screens = (await readdir(shipped).catch(() => [])).map((name) => join(shipped, name));
    await cdp.send('Page.setInterceptFileChooserDialog', { enabled: true });
    await cdp.send('DOM.getDocument');
    cdp.on('Page.fileChooserOpened', async ({ backendNodeId }) => {
      const choice = roll(3);
      if (choice === 2 || backendNodeId === undefined) return;
      let file = pick(screens);
      if (choice === 1 || !file) {
        file = join(scratch, `random-${roll(1000)}.ztx`);
        await writeFile(file, Buffer.from(Array.from({ length: roll(1600) }, () => roll(256))));
      }
      await cdp.send('DOM.setFileInputFiles', { files: [file], backendNodeId }).catch(() => {});
    });
  }

  const pointAt = (x, y, width, height) => pagePoint(page, x + roll(width), y + roll(height));
  const boardAt = () => pointAt(56, 138, 480, 288);
  const paletteAt = () => pointAt(40, 84, 317, 37);
  const buttons = [[20, 496], [96, 496], [180, 496], [272, 496], [376, 496]];
  const keys = ['Escape', 'Enter', 'Escape', 'Enter', 'Tab', 'Space', 'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight'];
  const mouse = page.mouse;
  const rightClick = (at) => (engine === 'webkit' ? mouse.click(at.x, at.y, { delay: 700 }) : mouse.click(at.x, at.y, { button: 'right' }));
  const drag = async (from, to) => {
    await mouse.move(from.x, from.y);
    await mouse.down();
    await sleep(100);
    await mouse.move(to.x, to.y, { steps: 3 });
    await sleep(100);
    await mouse.up();
  };

  // One event on the window, as on the windows' soaks.
  async function windowEvent() {
    const r = roll(20);
    if (r < 5) {
      const at = await boardAt();
      await mouse.click(at.x, at.y);
    } else if (r === 5) {
      await rightClick(await boardAt());
    } else if (r === 6) {
      const at = await boardAt();
      await mouse.click(at.x, at.y, { delay: 600 + roll(400) });
    } else if (r === 7) {
      await drag(await boardAt(), await boardAt());
    } else if (r < 10) {
      const at = await paletteAt();
      await mouse.click(at.x, at.y);
    } else if (r === 10) {
      await drag(await paletteAt(), await boardAt());
    } else if (r < 15) {
      const [x, y] = pick(buttons);
      const at = await pointAt(x + 10, y + 3, 50, 15);
      await mouse.click(at.x, at.y);
    } else if (r < 17) {
      await page.keyboard.press(pick(keys));
    } else if (r === 17) {
      const at = await pointAt(0, 0, 584, 545);
      if (roll(2)) await rightClick(at);
      else await mouse.click(at.x, at.y);
    } else if (r === 18) {
      await drag(await pointAt(4, 200, 12, 200), await pointAt(4, 200, 12, 200));
    } else if (roll(4) === 0) {
      const at = await pagePoint(page, 516, 8);  // the minimize button
      await mouse.click(at.x, at.y);
    }
  }

  // A box, menu or dialog shown; the About box stays in the page, hidden.
  const veil = '.veil:not([hidden])';

  // One event on the box, menu or dialog shown: a click on one of its
  // buttons, items or list entries, a name typed, Enter or Escape.
  async function layerEvent() {
    const r = roll(6);
    if (r < 3) {
      const targets = await page.$$eval(`${veil} button, ${veil} .item, ${veil} li`, (nodes) =>
        nodes.map((n) => n.getBoundingClientRect()).filter((b) => b.width > 0).map((b) => ({ x: b.x + b.width / 2, y: b.y + b.height / 2 })));
      if (targets.length) {
        const at = pick(targets);
        await mouse.click(at.x, at.y);
        return;
      }
    }
    if (r === 3 && (await page.$(`${veil} input.name`))) {
      await page.type(`${veil} input.name`, pick(['A', 'B', 'mine', 'Z Z', '..', 'über', 'x'.repeat(40)]));
    }
    await page.keyboard.press(roll(2) ? 'Enter' : 'Escape');
  }

  let events = 0;
  let stuck = 0, lastLayer;
  const met = new Map();  // events on each box, menu or dialog, by its caption
  let minute = 0;
  const start = Date.now();
  console.log('minute events js_heap_mb renderer_rss_mb browser_pss_mb');
  while (!crashed && Date.now() - start < minutes * 60000) {
    const shown = await page.evaluate((veil) => ({
      layer: document.querySelector(`${veil} .caption`)?.textContent || document.querySelector(veil)?.className,
      closed: !document.getElementById('closed').hidden,
      folded: !document.getElementById('unfold').hidden,
    }), veil);
    if (shown.closed) await page.click('#start-again');
    else if (shown.folded) await page.click('#unfold');
    else if (shown.layer && stuck > 30) {
      // A box held this long (one dragged off the page, say) is closed by
      // its first button, as the windows' soaks press Escape.
      await page.$eval(`${veil} button`, (button) => button.click()).catch(() => page.keyboard.press('Escape'));
      stuck = 0;
    } else if (shown.layer && roll(5) > 0) {
      await layerEvent();
      met.set(shown.layer, (met.get(shown.layer) || 0) + 1);
    }
    else await windowEvent();
    stuck = shown.layer && shown.layer === lastLayer ? stuck + 1 : 0;
    lastLayer = shown.layer;
    if (shown.closed) await page.waitForFunction(() => typeof ZtxStart !== 'undefined' && ZtxStart.ready);
    ++events;
    await sleep(50 + roll(50));
    if (Date.now() - start >= (minute + 1) * 60000) {
      ++minute;
      const rss = await processTree(pid);
      console.log(minute, events, await jsHeap(), rss.renderer.toFixed(1), rss.total.toFixed(1));
    }
  }
  problems.push(...errors);
  const answered = [...met].sort((a, b) => b[1] - a[1]).map(([what, n]) => `${n} on ${what}`).join(', ');
  console.log(`events ${events} (${answered || 'none on a box'}), minutes ${minute}, ${crashed ? 'CRASH: ' + crashed : 'no crash'}`);
} catch (error) {
  crashed ||= String(error);
  console.log(`CRASH: ${crashed}`);
} finally {
  if (engine !== 'webkit') browser.off('disconnected', wentAway);
  // WebKit's page process, crashed, says so only in the browser's output.
  const crashes = log ? (await log()).split('\n').filter((line) => /CRASHED|malloc\(\)|terminated|Segmentation/i.test(line)) : [];
  if (crashes.length) {
    crashed ||= 'the page process crashed';
    console.log(`THE BROWSER SAID:\n${crashes.join('\n')}`);
  }
  await close();
  await server.close();
  await rm(scratch, { recursive: true, force: true });
}
if (problems.length) {
  console.log('CONSOLE ERRORS:');
  for (const problem of problems) console.log(problem);
} else {
  console.log('no console errors');
}
process.exitCode = crashed || problems.length ? 1 : 0;
