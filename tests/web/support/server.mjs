// SPDX-License-Identifier: GPL-3.0-or-later
// A static file server for one test, on a free port of 127.0.0.1, serving
// the page's folder under a path of its own, as any static server would.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.css': 'text/css',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.wav': 'audio/wav',
  '.webmanifest': 'application/manifest+json',
};

export const servedPath = '/games/zentrix/';

export async function serve(folder) {
  const server = createServer(async (request, response) => {
    const url = new URL(request.url, 'http://localhost');
    if (!url.pathname.startsWith(servedPath)) return response.writeHead(404).end();
    let name = decodeURIComponent(url.pathname.slice(servedPath.length)) || 'index.html';
    name = normalize(name);
    if (name.startsWith('..')) return response.writeHead(403).end();
    try {
      const body = await readFile(join(folder, name));
      response.writeHead(200, { 'Content-Type': types[extname(name)] || 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}${servedPath}`,
    close: () => new Promise((resolve) => {
      server.closeAllConnections();
      server.close(resolve);
    }),
  };
}
