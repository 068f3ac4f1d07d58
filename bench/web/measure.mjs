// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the game's page in headless Chromium: what it transfers,
// compressed as a server would send it; its first frame beside a bare page
// that draws one PNG into a canvas; the ball's tick periods; and the CPU
// time per second of play, beside that of a bare page putting squares on a
// canvas as often, of the page's main-thread tasks and of all the browser's
// processes. Prints a Markdown table.
// Usage: node bench/web/measure.mjs --page FOLDER --ticked-page FOLDER --bare FOLDER
//        [--rounds N] [--seconds S] [--spans N]
import { gzipSync, brotliCompressSync } from 'node:zlib';
import { parseArgs } from 'node:util';
import { loadavg } from 'node:os';
import { readdir, readFile } from 'node:fs/promises';
import { execFileSync } from 'node:child_process';
import { clickButton, keepScreen, launchBrowser, openGame, started, until } from '../../tests/web/support/browser.mjs';
import { screenFile } from '../../tests/web/support/screens.mjs';
import { serve } from '../../tests/web/support/server.mjs';

const args = parseArgs({
  options: {
    page: { type: 'string' }, 'ticked-page': { type: 'string' }, bare: { type: 'string' },
    rounds: { type: 'string', default: '9' }, seconds: { type: 'string', default: '15' },
    spans: { type: 'string', default: '3' },
  },
}).values;
const rounds = Number(args.rounds), seconds = Number(args.seconds), spans = Number(args.spans);

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const percentile = (values, p) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * p))];
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A screen A whose ball bounces along the empty top row for as long as the
// clock lasts; a pill elsewhere keeps the screen from being finished.
const bouncing = screenFile({ '10,10': 21 });

// One load in a fresh browser context, so nothing comes from a cache: the
// first contentful paint, when the page's script drew the cabinet and the
// game its first frame (the page's marks, none on the bare page) and, if
// asked, every response's body.
async function load(browser, url, bodies, game = true) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const responses = [];
  if (bodies) page.on('response', (response) => responses.push(response));
  await page.goto(url, { waitUntil: 'load' });
  await until(page, () => performance.getEntriesByName('first-contentful-paint').length > 0);
  const firstFrame = await page.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0].startTime);
  const mark = (name) => page.evaluate((name) => performance.getEntriesByName(name)[0]?.startTime, name);
  if (game) await until(page, () => performance.getEntriesByName('first frame drawn').length > 0);
  const marks = { cabinet: await mark('cabinet drawn'), game: await mark('first frame drawn') };
  const files = [];
  for (const response of responses) {
    if (response.status() === 200) files.push({ url: response.url(), body: await response.buffer() });
  }
  await context.close();
  return { firstFrame, marks, files };
}

async function startPage(browser, url) {
  const game = await openGame(browser, url);
  await keepScreen(game.page, 'A.ztx', bouncing);
  await clickButton(game.page, 'Play Game');
  await sleep(3000);  // to settle
  return game;
}

// The ball's tick periods, from the console lines the tick log writes and
// the times the browser noted for them.
async function tickPeriods(browser, url) {
  const { page } = await startPage(browser, url);
  const cdp = await page.createCDPSession();
  const times = [];
  cdp.on('Runtime.consoleAPICalled', (call) => {
    if (call.args[0] && call.args[0].value === 'ztx-tick') times.push(call.timestamp);
  });
  await cdp.send('Runtime.enable');
  await sleep(seconds * 1000);
  await page.close();
  return times.slice(1).map((time, i) => time - times[i]);
}

// The CPU time, in clock ticks, of a process and of every process under it,
// by process: a battery pays for the browser's GPU, network and other
// processes too.
const clockTicks = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }));
async function treeCpuTicks(root) {
  const stats = new Map();
  for (const name of await readdir('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    const stat = await readFile(`/proc/${name}/stat`, 'utf8').catch(() => '');
    if (!stat) continue;
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    stats.set(Number(name), { ppid: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12]) });
  }
  const tree = new Map();
  for (const queue = [root]; queue.length;) {
    const pid = queue.shift();
    tree.set(pid, stats.get(pid)?.ticks || 0);
    for (const [child, stat] of stats) if (stat.ppid === pid) queue.push(child);
  }
  return tree;
}

// The CPU seconds spent between two looks by the processes seen in the
// second: a process that ended between them (the last span's page) takes
// its whole time with it, and must not count as time given back.
function cpuSecondsBetween(before, after) {
  let ticks = 0;
  for (const [pid, now] of after) ticks += now - (before.get(pid) || 0);
  return ticks / clockTicks;
}

// The page's main-thread task time per second of wall time, over one span;
// of the game in play, or of a bare page (`floor`) that does no more than put
// a square on a canvas as often as the game puts the ball's and the clock's.
async function cpuShare(browser, url, floor = false) {
  let page;
  if (floor) {
    page = await browser.newPage();
    await page.goto(url, { waitUntil: 'load' });
    await sleep(3000);
  } else {
    ({ page } = await startPage(browser, url));
  }
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  const metric = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  const browserPid = browser.process().pid;
  const before = await metric(), cpuBefore = await treeCpuTicks(browserPid);
  await sleep(seconds * 1000);
  const after = await metric(), cpuAfter = await treeCpuTicks(browserPid);
  await page.close();
  const wall = after.Timestamp - before.Timestamp;
  return { task: (after.TaskDuration - before.TaskDuration) / wall, all: cpuSecondsBetween(cpuBefore, cpuAfter) / wall };
}

const game = await serve(args.page);
const ticked = await serve(args['ticked-page']);
const bare = await serve(args.bare);
const { browser, close } = await launchBrowser();
try {
  const load0 = loadavg()[0];
  const gameFrames = [], bareFrames = [], cabinetMarks = [], gameMarks = [];
  let files = [];
  for (let round = 0; round < rounds; ++round) {
    const measured = await load(browser, game.url, round === 0);
    if (round === 0) files = measured.files;
    gameFrames.push(measured.firstFrame);
    if (measured.marks.cabinet !== undefined) cabinetMarks.push(measured.marks.cabinet);
    gameMarks.push(measured.marks.game);
    bareFrames.push((await load(browser, bare.url + 'bare.html', false, false)).firstFrame);
  }
  const raw = files.reduce((sum, f) => sum + f.body.length, 0);
  const gzip = files.reduce((sum, f) => sum + gzipSync(f.body, { level: 9 }).length, 0);
  const brotli = files.reduce((sum, f) => sum + brotliCompressSync(f.body).length, 0);
  const biggest = files.map((f) => ({ name: f.url.replace(game.url, ''), gzip: gzipSync(f.body, { level: 9 }).length }))
    .sort((a, b) => b.gzip - a.gzip).slice(0, 4);

  const periods = await tickPeriods(browser, ticked.url);
  const shares = [];
  const floors = [];
  for (let span = 0; span < spans; ++span) {
    shares.push(await cpuShare(browser, game.url));
    floors.push(await cpuShare(browser, bare.url + 'bare.html?ticks', true));
  }

  const kb = (bytes) => (bytes / 1024).toFixed(1) + ' KB';
  const ms = (value) => value.toFixed(1);
  const pct = (value) => (value * 100).toFixed(2) + ' %';
  const gameFrame = median(gameFrames), bareFrame = median(bareFrames);
  console.log(`Load average at the start: ${load0.toFixed(2)}\n`);
  console.log('| Measure | Figure | Goal |');
  console.log('|---|---|---|');
  console.log(`| Transfer, gzip -9 (brotli; uncompressed), ${files.length} files | ${kb(gzip)} (${kb(brotli)}; ${kb(raw)}) | ≤ 250 KB |`);
  console.log(`| Largest, gzip -9 | ${biggest.map((f) => `${f.name} ${kb(f.gzip)}`).join(', ')} | |`);
  console.log(`| First frame, median of ${rounds}: page / bare PNG page | ${ms(gameFrame)} / ${ms(bareFrame)} ms (× ${(gameFrame / bareFrame).toFixed(2)}) | ≤ × 1.5 |`);
  const cabinetDrawn = cabinetMarks.length ? `${ms(median(cabinetMarks))} ms (in ${cabinetMarks.length} of ${rounds})` : 'never';
  console.log(`| Drawn by the page's script, median: the cabinet / the game's first frame | ${cabinetDrawn} / ${ms(median(gameMarks))} ms | |`);
  console.log(`| Tick period at Interval 40, median / p99 (${periods.length} periods) | ${ms(median(periods))} / ${ms(percentile(periods, 0.99))} ms | |`);
  const range = (values) => `${pct(median(values))} (${pct(Math.min(...values))}–${pct(Math.max(...values))})`;
  const ratio = (key) => median(shares.map((share, i) => share[key] / floors[i][key])).toFixed(2);
  for (const [key, what] of [['all', 'all the browser\'s processes'], ['task', 'the page\'s main-thread tasks']]) {
    console.log(`| CPU at Interval 40 of ${what}, median of ${spans} spans of ${seconds} s (range): game / bare page putting two squares at that pace | ${range(shares.map((s) => s[key]))} / ${range(floors.map((s) => s[key]))} | |`);
    console.log(`| Game / bare page, ${what}, median of the ${spans} pairs | × ${ratio(key)} | ${key === 'all' ? '≤ × 1.15' : ''} |`);
  }
} finally {
  await close();
  await Promise.all([game.close(), ticked.close(), bare.close()]);
}
