// SPDX-License-Identifier: GPL-3.0-or-later
// WebKitGTK's MiniBrowser on a private Xvfb, driven over WebDriver
// (WebKitWebDriver), behind the few calls of a puppeteer page the tests and
// the soak use. Xvfb, the driver and the browser run in a process group of
// their own under a shell that ends the group when its input closes: when
// the test closes it or dies, however.
import { spawn } from 'node:child_process';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { createServer } from 'node:net';
import { once } from 'node:events';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const miniBrowser = process.env.ZTX_MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const session = `trap 'kill 0' EXIT
exec 3>"$1/display"; Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 & exec 3>&-
for _ in $(seq 100); do [ -s "$1/display" ] && break; sleep 0.1; done
DISPLAY=:$(cat "$1/display") WebKitWebDriver --port="$2" >>"$1/browser.log" 2>&1 &
read _`;

async function freePort() {
  const server = createServer().listen(0, '127.0.0.1');
  await once(server, 'listening');
  const { port } = server.address();
  await new Promise((resolve) => server.close(resolve));
  return port;
}

// WebDriver's keys for the names puppeteer uses.
const keyValues = {
  Enter: '\uE007', Escape: '\uE00C', Tab: '\uE004', Space: ' ', Backspace: '\uE003',
  ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015',
};
const buttonNumbers = { left: 0, middle: 1, right: 2 };

// What a script's page records of its errors, read back with every call:
// WebDriver has no console to listen to. Errors before the page's load are
// not seen.
const watchErrors = `if (!window.ztxErrors) {
  window.ztxErrors = [];
  const error = console.error.bind(console);
  console.error = (...args) => { window.ztxErrors.push(args.map(String).join(' ')); error(...args); };
  addEventListener('error', (event) => window.ztxErrors.push(String(event.error || event.message)));
  addEventListener('unhandledrejection', (event) => window.ztxErrors.push(String(event.reason)));
}`;

export async function launchWebKit({ width = 800, height = 640 } = {}) {
  const folder = await mkdtemp(join(tmpdir(), 'ztx-webkit-'));
  const port = await freePort();
  const shell = spawn('sh', ['-c', session, 'sh', folder, String(port)], { detached: true, stdio: ['pipe', 'ignore', 'ignore'] });
  const base = `http://127.0.0.1:${port}`;
  const call = async (method, path, body) => {
    const response = await fetch(base + path, {
      method, headers: { 'Content-Type': 'application/json' }, body: body && JSON.stringify(body),
    });
    const answer = await response.json();
    if (answer.value && answer.value.error) throw new Error(`WebDriver ${path}: ${answer.value.error}: ${answer.value.message}`);
    return answer.value;
  };
  let id;
  for (let tries = 0; !id; ++tries) {
    try {
      ({ sessionId: id } = await call('POST', '/session', {
        capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] } } },
      }));
    } catch (error) {
      if (tries > 100) throw error;
      await sleep(100);
    }
  }
  const command = (method, path, body) => call(method, `/session/${id}${path}`, body ?? (method === 'POST' ? {} : undefined));
  await command('POST', '/window/rect', { x: 0, y: 0, width, height });
  const page = webKitPage(command);
  let closed = false;
  return {
    page,
    pid: shell.pid,
    log: () => readFile(join(folder, 'browser.log'), 'utf8').catch(() => ''),
    async close() {
      if (closed) return;
      closed = true;
      await call('DELETE', `/session/${id}`).catch(() => {});
      shell.stdin.end();
      await once(shell, 'exit').catch(() => {});
      await rm(folder, { recursive: true, force: true });
    },
  };
}

function webKitPage(command) {
  const listeners = { console: [], pageerror: [] };
  // Runs `fn` (a function or a function's text) with `args` in the page,
  // awaiting what it returns.
  const evaluate = async (fn, ...args) => {
    const script = `const done = arguments[arguments.length - 1];
      ${watchErrors}
      Promise.resolve().then(() => (${fn}).apply(null, Array.from(arguments).slice(0, -1)))
        .then((value) => done({ value, errors: window.ztxErrors.splice(0) }),
              (error) => done({ thrown: String(error), errors: window.ztxErrors.splice(0) }));`;
    const answer = await command('POST', '/execute/async', { script, args });
    for (const text of answer.errors) {
      for (const listener of listeners.pageerror) listener(new Error(text));
    }
    if (answer.thrown) throw new Error(answer.thrown);
    return answer.value;
  };
  const actions = (list) => command('POST', '/actions', { actions: list });
  // A point off the page is a click beyond the browser's window: nothing.
  const pointer = (steps) => actions([{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: steps }])
    .catch((error) => {
      if (!/move target out of bounds/.test(error.message)) throw error;
    });
  const at = (x, y) => ({ type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' });
  const key = (name) => keyValues[name] ?? name;
  const page = {
    on(kind, listener) {
      (listeners[kind] ??= []).push(listener);
    },
    evaluate,
    $$eval: (selector, fn, ...args) =>
      evaluate(`(selector, ...rest) => (${fn})(Array.from(document.querySelectorAll(selector)), ...rest)`, selector, ...args),
    $eval: (selector, fn, ...args) =>
      evaluate(`(selector, ...rest) => { const node = document.querySelector(selector);
        if (!node) throw new Error('no ' + selector); return (${fn})(node, ...rest); }`, selector, ...args),
    // An element, of which only a file input's upload is used.
    async $(selector) {
      const found = await command('POST', '/elements', { using: 'css selector', value: selector });
      if (!found.length) return null;
      const element = Object.values(found[0])[0];
      return { uploadFile: (path) => command('POST', `/element/${element}/value`, { text: path }) };
    },
    async goto(url) {
      await command('POST', '/url', { url });
    },
    async reload() {
      await command('POST', '/refresh');
    },
    async click(selector) {
      const box = await page.$eval(selector, (node) => {
        const r = node.getBoundingClientRect();
        return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
      });
      await page.mouse.click(box.x, box.y);
    },
    async type(selector, text) {
      await page.$eval(selector, (node) => node.focus());
      await page.keyboard.type(text);
    },
    async waitForFunction(check) {
      for (let tries = 0; tries < 600; ++tries) {
        if (await evaluate(check)) return;
        await sleep(100);
      }
      throw new Error('the page never came to ' + check);
    },
    mouse: {
      move: (x, y) => pointer([at(x, y)]),
      down: ({ button = 'left' } = {}) => pointer([{ type: 'pointerDown', button: buttonNumbers[button] }]),
      up: ({ button = 'left' } = {}) => pointer([{ type: 'pointerUp', button: buttonNumbers[button] }]),
      click: (x, y, { button = 'left', delay = 0 } = {}) => pointer([at(x, y),
        { type: 'pointerDown', button: buttonNumbers[button] }, { type: 'pause', duration: delay },
        { type: 'pointerUp', button: buttonNumbers[button] }]),
    },
    keyboard: {
      type: (text) => actions([{ type: 'key', id: 'keys', actions: [...text].flatMap((c) => [{ type: 'keyDown', value: c }, { type: 'keyUp', value: c }]) }]),
      press: (name) => actions([{ type: 'key', id: 'keys', actions: [{ type: 'keyDown', value: key(name) }, { type: 'keyUp', value: key(name) }] }]),
    },
  };
  return page;
}
