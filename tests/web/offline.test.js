// Installable and offline: after one visit, a reload with the network off still plays; a new build
// served takes the old one's place, also after short visits and while another tab plays on; two copies
// on one origin and a host that redirects the page play offline; the manifest names the game and its
// icons; the page and its manifest speak the chosen language.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { click, open, read, tap } from './support/board.js';
import { noErrors, playingPhones, session, siteRoot } from './support/fixture.js';
import * as golden from './support/golden.js';
import { serve } from './support/server.js';

const s = session();

// On a desktop's window by the mouse, and on an upright phone by touch.
for (const [screen, size, press] of [['a desktop', {}, click], [...playingPhones[0].slice(0, 2), tap]]) {
  test(`a reload with the network off still plays on ${screen}`, async () => {
    // A server of this test's own, stopped in the middle: nothing answers on its port afterwards.
    const server = await serve(siteRoot);
    const tab = await s.tab(size);
    const { page } = tab;
    try {
      await open(page, server.origin, '?seed=5&test=1');
      // Every file is kept once the worker is active (it keeps them as it installs).
      await page.evaluate(() => navigator.serviceWorker.ready);
      await server.stop();
      const refused = await fetch(`${server.origin}/`).then(() => false, () => true);
      assert.ok(refused, 'the server still answers');
      await page.reload({ waitUntil: 'load' });
      await page.waitForFunction(() => document.getElementById('Image1')?.checkVisibility(), { polling: 'raf' });
      const dealt = await read(page);
      assert.equal(dealt.cases.filter(Boolean).length, 22, 'offline, the page deals');
      await press(page, 'Image1');
      await press(page, 'Image2');
      const played = await read(page);
      assert.deepEqual([played.state.ChoosingCase, played.state.OpenedCount], [false, 1], 'offline, the game plays');
    } finally {
      await server.stop();
    }
    await noErrors(tab);
  });
}

// A copy of the site as a newer build (t.after removes it): the worker's version, and a mark in the
// page, its style and its boot script, which the page carries within it (a file the page takes gets a
// mark of its own), the page's security policy naming the marked scripts and style by their hashes.
async function newerBuild(t) {
  const next = await mkdtemp(join(tmpdir(), 'valimbo-next-build-'));
  t.after(() => rm(next, { recursive: true, force: true }));
  await cp(siteRoot, next, { recursive: true });
  const worker = await readFile(join(next, 'sw.js'), 'utf8');
  assert.match(worker, /const VERSION = '[^']+'/, 'the worker names its version');
  await writeFile(join(next, 'sw.js'), worker.replace(/const VERSION = '([^']+)'/, "const VERSION = '$1-next'"));
  const first = await readFile(join(next, 'index.html'), 'utf8');
  assert.doesNotMatch(first, /<link rel="stylesheet"/, 'the page links a style sheet, which this test does not mark');
  assert.equal(first.match(/<\/style>/g)?.length, 1, 'the page carries its style');
  let page = first.replace('<head>', '<head><meta name="build" content="next">')
    .replace('</style>', ':root { --build: next; }\n</style>')
    .replace(/<\/script>\n<\/body>/, "window.valimboBuild = 'next';\n</script>\n</body>");
  const hashes = (text) => [...text.matchAll(/<(script|style)>(.*?)<\/\1>/gs)]
    .map((block) => `'sha256-${createHash('sha256').update(block[2]).digest('base64')}'`);
  const [before, after] = [hashes(first), hashes(page)];
  before.forEach((hash, i) => { page = page.replace(hash, after[i]); });
  await writeFile(join(next, 'index.html'), page);
  return next;
}

// Which build the page and its style sheet came from: '' for the first, 'next' for the new one.
const builds = (page) => page.evaluate(() => [document.querySelector('meta[name="build"]')?.content ?? '',
  getComputedStyle(document.documentElement).getPropertyValue('--build').trim(), window.valimboBuild ?? '']);

// The page's own caches, read without opening one that is not there: version -> how many answers it
// keeps (the book of windows and builds apart).
const kept = (page) => page.evaluate(async () => {
  const own = `valimbo ${(await navigator.serviceWorker.ready).scope} `;
  const found = {};
  for (const name of await caches.keys()) {
    if (name.startsWith(own) && name !== `${own}book`) {
      found[name.slice(own.length)] = (await (await caches.open(name)).keys()).length;
    }
  }
  return found;
});
// What a build's cache holds when whole: every file of the site, and the page under './' too.
const whole = async (site) => {
  const worker = await readFile(join(site, 'sw.js'), 'utf8');
  const list = (name) => JSON.parse(worker.match(new RegExp(`const ${name} = (\\[.*?\\]);`))[1]);
  return list('HASHED').length + list('NAMED').length + 1;
};
const version = async (site) => (await readFile(join(site, 'sw.js'), 'utf8')).match(/const VERSION = '([^']+)'/)[1];

// The worker of the newest build has taken over, nothing is on its way.
const updated = (page) => page.waitForFunction(async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  return registration?.active?.state === 'activated' && !registration.installing && !registration.waiting &&
    (await caches.keys()).some((name) => name.endsWith('-next'));
}, { polling: 100 });

const boardShown = (page) =>
  page.waitForFunction(() => document.getElementById('Image1')?.checkVisibility(), { polling: 'raf' });

// A new tab at this address, with the network off: the page deals and plays. Gives the builds it shows.
async function playsOffline(url) {
  const tab = await s.tab();
  const { page } = tab;
  await page.goto(url, { waitUntil: 'load' });
  await boardShown(page);
  await click(page, 'Image1');
  await click(page, 'Image2');
  const played = await read(page);
  assert.deepEqual([played.state.ChoosingCase, played.state.OpenedCount], [false, 1], `offline, ${url} plays`);
  const shown = await builds(page);
  await noErrors(tab);
  return shown;
}

// A tab playing the first build from a server of its own, and a newer build ready to be served.
async function beforeTheNewBuild(t, options) {
  const next = await newerBuild(t);
  const server = await serve(siteRoot, {}, options);
  t.after(() => server.stop());
  const tab = await s.tab();
  await open(tab.page, server.origin, '?seed=5');
  await tab.page.evaluate(() => navigator.serviceWorker.ready);
  return { next, server, tab, page: tab.page };
}

test('a new build served as an ordinary host does arrives by the second visit, never mixed, and plays offline', async (t) => {
  // Every file may be kept by the browser's HTTP cache for ten minutes.
  const { next, server, tab, page } = await beforeTheNewBuild(t, { cacheControl: 'max-age=600' });
  assert.deepEqual(await builds(page), ['', '', ''], 'the first build');
  server.serveFrom(next);
  const seen = [];
  for (let visit = 1; visit <= 3; ++visit) {
    await page.reload({ waitUntil: 'load' });
    await boardShown(page);
    const files = await builds(page);
    assert.ok(files.every((build) => build === files[0]), `visit ${visit} after the new build mixed two builds: ${files}`);
    seen.push(files[0]);
    if (visit === 1) await updated(page);
  }
  assert.deepEqual(seen.slice(1), ['next', 'next'], `the builds of the visits after the new one: ${seen}`);
  // No window uses the first build any more: its cache is gone, and the new one's holds every file.
  await page.waitForFunction(async () => (await caches.keys()).filter((name) => name.startsWith('valimbo ')).length === 2,
    { polling: 100 });
  assert.deepEqual(await kept(page), { [await version(next)]: await whole(next) });
  await noErrors(tab);
  await server.stop();
  assert.deepEqual(await playsOffline(`${server.origin}/?seed=7&test=1`), ['next', 'next', 'next']);
});

// Each visit ends as soon as its board is shown, as a player's quick look does: the host is still asked
// for the worker at those visits, and the first visit after the new build is in place shows it.
test('a new build reaches the visit after it is in place however short the visits before were', async (t) => {
  const { next, server, tab, page } = await beforeTheNewBuild(t);
  // Short visits go on until the host is asked for the worker (never, were it asked only after a visit
  // of a second or two).
  let asked = false;
  server.asked('/sw.js').then(() => { asked = true; });
  server.serveFrom(next);
  for (let visit = 1; !asked; ++visit) {
    await page.reload({ waitUntil: 'load' });
    await boardShown(page);
    const files = await builds(page);
    assert.ok(files.every((build) => build === files[0]), `short visit ${visit} mixed two builds: ${files}`);
  }
  await updated(page);
  await page.reload({ waitUntil: 'load' });
  await boardShown(page);
  assert.deepEqual(await builds(page), ['next', 'next', 'next'], 'the visit after the new build was in place');
  await noErrors(tab);
});

// The old worker answers a second tab while the new build installs (a manifest of it held on its way): that
// build's cache is not the old worker's to delete, and once in place it serves a new tab offline.
test("a build that is installing keeps its cache while the old worker serves another tab", async (t) => {
  const { next, server, tab, page } = await beforeTheNewBuild(t);
  server.serveFrom(next);
  const asked = server.asked('/manifest.ru.webmanifest');
  const held = server.hold('/manifest.ru.webmanifest');
  await page.reload({ waitUntil: 'load' });
  await asked;
  assert.ok(await page.evaluate(async () => Boolean((await navigator.serviceWorker.getRegistration()).installing)),
    'the new build is installing');
  const second = await s.tab();
  await open(second.page, server.origin, '?seed=6');
  await click(second.page, 'Image1');
  assert.deepEqual(await builds(second.page), ['', '', ''], 'the second tab, while the new build installs');
  held.give();
  await updated(page);
  await noErrors(second);
  assert.equal((await kept(page))[await version(next)], await whole(next), "the new build's cache is whole");
  await noErrors(tab);
  await server.stop();
  assert.deepEqual(await playsOffline(`${server.origin}/?seed=7&test=1`), ['next', 'next', 'next']);
});

// Two builds of the site on one origin, as a test and a release: each keeps its own cache, whichever
// was visited last, and both open in a new tab with the network off.
test('two copies of the site under two paths of one origin each play offline', async (t) => {
  const next = await newerBuild(t);
  const server = await serve(siteRoot, {}, { paths: { '/a/': siteRoot, '/b/': next } });
  t.after(() => server.stop());
  for (const path of ['/a/', '/b/', '/a/']) {
    const tab = await s.tab();
    await open(tab.page, server.origin, `${path.slice(1)}?seed=5&test=1`);
    await tab.page.evaluate(() => navigator.serviceWorker.ready);
    await click(tab.page, 'Image1');
    await noErrors(tab);
  }
  await server.stop();
  assert.deepEqual(await playsOffline(`${server.origin}/a/?seed=8&test=1`), ['', '', '']);
  assert.deepEqual(await playsOffline(`${server.origin}/b/?seed=8&test=1`), ['next', 'next', 'next']);
});

// A host that sends one of the page's names on to the other: the worker keeps the page as a plain
// answer, which a navigation takes, under both its names.
for (const [from, to] of [['/', '/index.html'], ['/index.html', '/']]) {
  test(`a page its host redirects from ${from} to ${to} plays offline under both its names`, async (t) => {
    const server = await serve(siteRoot, {}, { redirects: { [from]: to } });
    t.after(() => server.stop());
    const tab = await s.tab();
    await open(tab.page, server.origin, '?seed=5&test=1');
    await tab.page.evaluate(() => navigator.serviceWorker.ready);
    await noErrors(tab);
    await server.stop();
    for (const path of ['', 'index.html']) await playsOffline(`${server.origin}/${path}?seed=5&test=1`);
  });
}

// The page is served in the game's own language and then speaks the chosen one: its language, its
// description and its manifest's (a French browser gets the game's own, Russian).
for (const [language, lang, words, preferred] of golden.languages) {
  test(`the page and its manifest in ${language}`, async () => {
    const served = await (await fetch(`${s.origin}/`)).text();
    assert.match(served, /<html lang="ru">/);
    assert.ok(served.includes(`<meta name="description" content="${golden.russian.pageDescription}">`),
      'the description as served');
    const tab = await s.tab({ languages: preferred });
    const { page } = tab;
    await open(page, s.origin, '?seed=5');
    const shown = await page.evaluate(() => ({ lang: document.documentElement.lang,
      description: document.querySelector('meta[name="description"]').content,
      manifest: document.querySelector('link[rel="manifest"]').href }));
    assert.deepEqual([shown.lang, shown.description], [lang, words.pageDescription]);
    const manifest = await (await fetch(shown.manifest)).json();
    assert.deepEqual([manifest.lang, manifest.description], [lang, words.pageDescription]);
    await noErrors(tab);
  });
}

// Each icon is as large as the manifest says; the maskable one fills its square, and all that lies
// outside the circle of 80 % of its side, which a mask may cut, is one colour: the case stays whole.
test('the manifest makes the game installable', async () => {
  const tab = await s.tab();
  const { page } = tab;
  await open(page, s.origin, '?seed=5');
  const href = await page.$eval('link[rel="manifest"]', (l) => l.href);
  const manifest = await (await fetch(href)).json();
  assert.equal(manifest.display, 'standalone');
  assert.match(manifest.name, /Valimbo/);
  assert.ok(manifest.icons?.some((icon) => icon.sizes?.split(' ').some((size) => Number(size.split('x')[0]) >= 512)),
    'an icon of 512 pixels or more');
  assert.deepEqual([...new Set(manifest.icons.map((icon) => icon.purpose))].sort(), ['any', 'maskable']);
  // The app is named by the page's own address: two copies of the site under two paths are two apps.
  assert.equal(new URL(manifest.id, new URL(manifest.start_url, href)).href, `${s.origin}/`, 'the app is the page');
  for (const icon of manifest.icons) {
    const src = new URL(icon.src, href).href;
    const drawn = await page.evaluate(async (src) => {
      const image = new Image();
      image.src = src;
      await image.decode();
      const canvas = new OffscreenCanvas(image.naturalWidth, image.naturalHeight);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      const { data } = context.getImageData(0, 0, canvas.width, canvas.height);
      const side = canvas.width;
      const outside = new Set();
      let seeThrough = 0;
      for (let y = 0; y < side; ++y) {
        for (let x = 0; x < side; ++x) {
          const at = (y * side + x) * 4;
          if (data[at + 3] < 255) ++seeThrough;
          if (Math.hypot(x + 0.5 - side / 2, y + 0.5 - side / 2) > 0.4 * side) outside.add(data.slice(at, at + 4).join());
        }
      }
      return { sizes: `${image.naturalWidth}x${image.naturalHeight}`, seeThrough, outside: outside.size };
    }, src);
    assert.equal(drawn.sizes, icon.sizes, `the size of ${icon.src}`);
    if (icon.purpose === 'maskable') assert.deepEqual([drawn.seeThrough, drawn.outside], [0, 1], icon.src);
  }
  await noErrors(tab);
});
