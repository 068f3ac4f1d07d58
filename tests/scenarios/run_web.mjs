// SPDX-License-Identifier: GPL-3.0-or-later
// Runs scenarios on the page in Chromium, driven through its own mouse and
// keyboard as a player drives it, and writes each one's record (what the
// game did, from the page's ZtxRecord, with the runner's snapshots and the
// window's end) into the records folder as NAME.record. The page's time is
// virtual: it passes only while a step waits for the game.
// Usage: node run_web.mjs --page FOLDER (the options of ../web/support/session.mjs),
// with SCENARIO_TOOL, SCENARIO_RECORDS and SCENARIO_FILES (space-separated) in the environment.
import { createHash } from 'node:crypto';
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { basename, join } from 'node:path';
import { keepScreen, openBox, pagePoint, shotOfWindow, until } from '../web/support/browser.mjs';
import { advance, advanceUntil, withGame } from '../web/support/session.mjs';

const tool = process.env.SCENARIO_TOOL;
const records = process.env.SCENARIO_RECORDS;
const places = new Map();
let cell = 0;
for (const line of execFileSync(tool, ['places']).toString().trim().split('\n')) {
  const [name, ...numbers] = line.split(' ');
  if (name === 'cell') cell = Number(numbers[0]);
  else places.set(name, numbers.map(Number));
}

// X's names of keys, as the page's keyboard calls them.
const pageKeys = { Return: 'Enter', Down: 'ArrowDown', Up: 'ArrowUp' };

// The words of a step, with "quoted" words kept whole.
const words = (line) => (line.match(/"[^"]*"|\S+/g) || []).map((w) => w.replace(/^"(.*)"$/, '$1'));

function windowPoint(name, col, row) {
  const at = places.get(name);
  if (!at) throw new Error(`no place ${name}`);
  const [x, y, width, height] = at;
  return col === undefined ? [x + Math.floor(width / 2), y + Math.floor(height / 2)]
    : [x + Number(col) * cell + cell / 2, y + Number(row) * cell + cell / 2];
}

async function mouseTo(page, args) {
  const at = await pagePoint(page, ...windowPoint(...args));
  await page.mouse.move(at.x, at.y);
}

// What the window shows in a snapshot's area, as RGB rows.
async function crop(page, name) {
  const area = places.get(`snap:${name}`);
  if (!area) throw new Error(`no area ${name}`);
  const [x, y, width, height] = area;
  const shot = await shotOfWindow(page);
  const rgb = Buffer.alloc(width * height * 3);
  for (let row = 0; row < height; ++row) {
    for (let col = 0; col < width; ++col) {
      const from = ((y + row) * shot.width + x + col) * 4;
      rgb.set(shot.rgba.subarray(from, from + 3), (row * width + col) * 3);
    }
  }
  return { rgb, width, height };
}

const md5 = (bytes) => createHash('md5').update(bytes).digest('hex');

// A hash of what the window shows in a snapshot's area.
const looks = async (page, name) => md5((await crop(page, name)).rgb);

// The look with its pixels moved: `at` gives each pixel's source.
function moved(look, at) {
  const out = Buffer.alloc(look.rgb.length);
  for (let row = 0; row < look.height; ++row) {
    for (let col = 0; col < look.width; ++col) {
      const [fromCol, fromRow] = at(col, row, look.width - 1, look.height - 1);
      out.set(look.rgb.subarray((fromRow * look.width + fromCol) * 3, (fromRow * look.width + fromCol) * 3 + 3),
        (row * look.width + col) * 3);
    }
  }
  return out;
}

// The glints from the title's reveal on: the area watched until a look comes
// again, the upright word (the first to stay, since the reveal's looks pass
// once); each look after it named by how it shows that word.
async function glintNames(game) {
  const seen = [];
  let upright;
  for (let passed = 0; passed < 30000 && !upright; passed += 100) {
    const look = await crop(game.page, 'glint');
    const hash = md5(look.rgb);
    if (seen.length === 0 || seen.at(-1).hash !== hash) {
      upright = seen.find((earlier) => earlier.hash === hash);
      if (!upright) seen.push({ hash, look });
    }
    await advance(game, 100);
  }
  if (!upright) throw new Error('no glint comes again');
  const nameOf = new Map([
    [upright.hash, 'upright'],
    [md5(moved(upright.look, (col, row, right) => [right - col, row])), 'mirrored'],
    [md5(moved(upright.look, (col, row, right, bottom) => [col, bottom - row])), 'upside-down'],
    [md5(moved(upright.look, (col, row, right, bottom) => [right - col, bottom - row])), 'turned'],
  ]);
  return [...seen.slice(seen.indexOf(upright) + 1), upright].map(({ hash }) => nameOf.get(hash) || 'other');
}

// A whole second of the page's time in steps, until the wanted holds.
const waitFor = (game, done) => advanceUntil(game, done, 60000, 100);

async function runScenario(game, path) {
  const { page } = game;
  const scratch = join(game.scratch, basename(path, '.scn'));
  mkdirSync(scratch, { recursive: true });
  const screens = [];
  const seen = {};
  const record = () => page.evaluate(() => ZtxRecord);
  // The runner's own lines go into the record in their turn.
  const note = (line) => page.evaluate((text) => ZtxRecord.push(text), line);
  let clockMs = '';
  const steps = {
    screen: async (letter, ...items) => {
      const file = join(scratch, `${letter}.ztx`);
      execFileSync(tool, ['screen', file, ...items]);
      screens.push([`${letter}.ztx`, readFileSync(file)]);
    },
    // Kept screens are read when the page opens: it is opened again with
    // the record asked for.
    start: async () => {
      for (const [name, bytes] of screens) await keepScreen(page, name, bytes);
      await page.evaluateOnNewDocument(() => { globalThis.ZtxRecord = []; });
      const address = new URL(page.url());
      address.search = clockMs ? `clock-ms=${clockMs}` : '';
      await page.goto(address.href);
      await until(page, () => typeof ZtxStart !== 'undefined' && ZtxStart.ready);
    },
    clock: (ms) => { clockMs = ms; },
    // The page's window is its own manager.
    manager: () => {},
    click: async (...args) => {
      await mouseTo(page, args);
      await page.mouse.down();
      await page.mouse.up();
    },
    press: async (...args) => {
      await mouseTo(page, args);
      await page.mouse.down();
    },
    move: (...args) => mouseTo(page, args),
    release: () => page.mouse.up(),
    await: async (kind) => {
      seen[kind] = (seen[kind] || 0) + 1;
      const count = async () => (await record()).filter((line) => line.startsWith(kind)).length;
      if (!(await waitFor(game, async () => (await count()) >= seen[kind]))) throw new Error(`no ${kind} in the record`);
    },
    // The About box is a veil of its own; the others are boxes.
    answer: async (name) => {
      const open = name === 'About' ? () => page.$('.about-veil:not([hidden])') : () => openBox(page);
      if (!(await waitFor(game, open))) throw new Error('no box opens');
      await page.keyboard.press('Enter');
      if (!(await waitFor(game, async () => !(await open())))) throw new Error('the box stays open');
    },
    key: (name) => page.keyboard.press(pageKeys[name] || name),
    type: (text) => page.keyboard.type(text),
    // A menu left open would take the button's press: none may be.
    choose: async (button, item) => {
      if (await page.$('.menu-veil')) throw new Error('a menu is open already');
      await steps.click(`button:${button}`);
      const found = await page.$$('.menu .item');
      for (const node of found) {
        if ((await node.evaluate((n) => n.textContent.trim())).replaceAll(' ', '_') !== item) continue;
        await node.click();
        return;
      }
      throw new Error(`no item ${item} in ${button}`);
    },
    dialog: async () => {
      if (!(await waitFor(game, () => page.$('.dialog-veil')))) throw new Error('no dialog opens');
    },
    wait: (ms) => advance(game, Number(ms)),
    snap: async (name) => note(`snap ${name} ${await looks(page, name)}`),
    watch: async (name) => {
      const first = await looks(page, name);
      await advance(game, 1000);
      await note(`${name} ${(await looks(page, name)) === first ? 'still' : 'changes'}`);
    },
    // Minimized, the window is folded into a button at the page's foot,
    // which unfolds it.
    minimized: async () => {
      if (!(await waitFor(game, () => page.$eval('#cabinet', (cabinet) => cabinet.hidden)))) throw new Error('the window stays');
      await note('minimized');
    },
    restore: async () => {
      const at = await page.$eval('#unfold', (button) => {
        const box = button.getBoundingClientRect();
        return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
      });
      await page.mouse.click(at.x, at.y);
      if (!(await waitFor(game, () => page.$eval('#cabinet', (cabinet) => !cabinet.hidden)))) throw new Error('the window stays away');
    },
    glints: async (...wanted) => {
      const names = await glintNames(game);
      await note(['glints', ...names].join(' '));
      if (names.join(' ') !== wanted.join(' ')) throw new Error(`the glints show ${names.join(' ')}`);
    },
    // Closed, every timer of the page has stopped: none is due, and time
    // passing wakes nothing.
    closed: async () => {
      await until(page, () => document.getElementById('stage').hidden);
      await advance(game, 1000);
      if (await page.evaluate(() => ZtxGame.due >= 0 || ZtxGame.timeout !== 0)) throw new Error('a timer runs on');
      await note('closed');
    },
  };
  const lines = readFileSync(path, 'utf8').split('\n');
  for (const [index, line] of lines.entries()) {
    if (!line.trim() || line.startsWith('#')) continue;
    const [verb, ...args] = words(line);
    if (!steps[verb]) throw new Error(`${path}:${index + 1}: no step ${verb}`);
    try {
      await steps[verb](...args);
    } catch (error) {
      throw new Error(`${path}:${index + 1}: ${error.message}`);
    }
  }
  return record();
}

mkdirSync(records, { recursive: true });
let failed = false;
for (const path of process.env.SCENARIO_FILES.split(' ')) {
  const name = basename(path, '.scn');
  try {
    let lines = [];
    await withGame({}, async (game) => {
      lines = await runScenario(game, path);
      if (game.errors.length) throw new Error(`the page's errors: ${game.errors.join('; ')}`);
    });
    writeFileSync(join(records, `${name}.record`), lines.map((line) => line + '\n').join(''));
    console.log(`${name}: ${lines.length} lines recorded`);
  } catch (error) {
    console.log(`FAIL: ${name}: ${error.message}`);
    failed = true;
  }
}
process.exit(failed ? 1 : 0);
