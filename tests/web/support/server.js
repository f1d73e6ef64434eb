// The static server of the tests: the built site from 127.0.0.1 on a port the system picks, as a
// static host serves it: the types a browser needs (wasm must come as application/wasm to be
// compiled while it loads), gzip where the browser takes it, each file compressed once as a host
// keeps its compressed copy, and validators, so that a file asked again unchanged costs no body. It
// keeps what it sent, so that a benchmark can count what a visit loaded, and it can stop answering,
// which is the network being off for the page. A test can hold the answers for one path, as a slow
// network does, and then give them or refuse them. Files are named by their plain names there (valimbo.wasm
// for valimbo.0123456789ab.wasm): a test holds a file of any build.
import { readFile, stat } from 'node:fs/promises';
import { createHash } from 'node:crypto';
import { createServer } from 'node:http';
import { extname, join, normalize, sep } from 'node:path';
import { gzipSync } from 'node:zlib';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.woff2': 'font/woff2',
  '.woff': 'font/woff',
  '.ttf': 'font/ttf',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
  '.txt': 'text/plain; charset=utf-8',
};

// A file's name without the hash of its contents that the site's names carry.
const plain = (path) => path.replace(/\.[0-9a-f]{12}(\.[^./]+)$/, '$1');

const compressed = new Set(['.html', '.js', '.mjs', '.wasm', '.css', '.json', '.webmanifest', '.svg', '.txt']);

// Serves root (a folder) until stop(); serveFrom(folder) serves another from then on (a new build).
// extra: path -> [type, body] for pages the tests make. sent holds { path, bytes } for every answer:
// the body's bytes on the wire, 0 for "not modified". cacheControl: what every file is served with (an
// ordinary host's max-age keeps the files in the browser's HTTP cache for that long). paths: a folder
// for each path under which it is served instead (two copies of the site on one origin: { '/a/': one,
// '/b/': other }). redirects: path -> the path a host sends the browser to instead (the query kept).
export async function serve(folder, extra = {}, { cacheControl = 'no-cache', paths = {}, redirects = {} } = {}) {
  let root = folder;
  const sockets = new Set();
  const sent = [];
  const held = new Map();  // path -> the status to answer with (0: the file), or the promise of it
  const watched = new Map();  // path -> what waits for the next request of it
  const zipped = new Map();  // file -> { digest, body }: its gzipped body, for the contents it had
  const gzipped = (file, body) => {
    const digest = createHash('sha256').update(body).digest('hex');
    const kept = zipped.get(file);
    if (kept?.digest === digest) return kept.body;
    const fresh = gzipSync(body, { level: 9 });
    zipped.set(file, { digest, body: fresh });
    return fresh;
  };
  const server = createServer(async (request, response) => {
    const asked = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const path = plain(asked);
    for (const done of watched.get(path) ?? []) done();
    watched.delete(path);
    const status = held.has(path) ? await held.get(path) : 0;
    if (status) {
      response.writeHead(status, { 'content-type': 'text/plain', 'cache-control': 'no-cache' });
      response.end(`${status}`);
      return;
    }
    if (redirects[asked]) {
      response.writeHead(301, { location: redirects[asked] + new URL(request.url, 'http://x').search,
        'cache-control': 'no-cache' });
      response.end();
      return;
    }
    if (extra[path]) {
      const [type, body] = extra[path];
      response.writeHead(200, { 'content-type': type, 'cache-control': 'no-cache' });
      response.end(body);
      return;
    }
    // Only files inside the folder: a path that climbs out of it is not found.
    const [mount, folder] = Object.entries(paths).find(([under]) => asked.startsWith(under)) ?? ['/', root];
    const inside = asked.slice(mount.length - 1);
    const file = normalize(join(folder, inside.endsWith('/') ? `${inside}index.html` : inside));
    const info = file.startsWith(folder.endsWith(sep) ? folder : folder + sep) ? await stat(file).catch(() => null) : null;
    if (!info?.isFile()) {
      response.writeHead(404, { 'content-type': 'text/plain' });
      response.end('not found');
      return;
    }
    const tag = `"${info.size.toString(36)}-${info.mtimeMs.toString(36)}"`;
    const headers = { 'cache-control': cacheControl, etag: tag };
    if (request.headers['if-none-match'] === tag) {
      sent.push({ path: asked, bytes: 0 });
      response.writeHead(304, headers);
      response.end();
      return;
    }
    let body = await readFile(file);
    headers['content-type'] = types[extname(file)] ?? 'application/octet-stream';
    if (compressed.has(extname(file)) && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '')) {
      body = gzipped(file, body);
      headers['content-encoding'] = 'gzip';
      headers.vary = 'accept-encoding';
    }
    headers['content-length'] = body.length;
    sent.push({ path: asked, bytes: body.length });
    response.writeHead(200, headers);
    response.end(body);
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  const origin = `http://127.0.0.1:${server.address().port}`;
  let stopped = false;
  return {
    origin,
    sent,
    serveFrom(other) {
      root = other;
    },
    // Resolves at the next request for path.
    asked(path) {
      return new Promise((done) => watched.set(path, [...(watched.get(path) ?? []), done]));
    },
    // Holds every request for path: until give(), which serves the file from then on, or refuse(status),
    // which answers the held ones and every later one with that status (404) until give().
    hold(path) {
      let answer;
      held.set(path, new Promise((done) => { answer = done; }));
      return {
        give() {
          held.delete(path);
          answer(0);
        },
        refuse(status) {
          held.set(path, status);
          answer(status);
        },
      };
    },
    // Closes the port and every open connection: from now on nothing answers there.
    async stop() {
      if (stopped) return;
      stopped = true;
      const closed = new Promise((done) => server.close(done));
      for (const socket of sockets) socket.destroy();
      await closed;
    },
  };
}
