// Installable and offline: after one visit, a reload with the network off still plays; a new build
// served takes the old one's place; the manifest names the game and its icons; the page and its
// manifest speak the chosen language.
import assert from 'node:assert/strict';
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

test('a new build served as an ordinary host does arrives by the second visit, never mixed', async () => {
  // The same site with another version: the worker's version, and a mark in the page, its style and
  // its boot script, which the page carries within it (a file the page takes gets a mark of its own).
  const next = await mkdtemp(join(tmpdir(), 'valimbo-next-build-'));
  await cp(siteRoot, next, { recursive: true });
  const worker = await readFile(join(next, 'sw.js'), 'utf8');
  assert.match(worker, /const VERSION = '[^']+'/, 'the worker names its version');
  await writeFile(join(next, 'sw.js'), worker.replace(/const VERSION = '([^']+)'/, "const VERSION = '$1-next'"));
  const page0 = await readFile(join(next, 'index.html'), 'utf8');
  assert.doesNotMatch(page0, /<link rel="stylesheet"/, 'the page links a style sheet, which this test does not mark');
  assert.equal(page0.match(/<\/style>/g)?.length, 1, 'the page carries its style');
  await writeFile(join(next, 'index.html'), page0.replace('<head>', '<head><meta name="build" content="next">')
    .replace('</style>', ':root { --build: next; }\n</style>')
    .replace(/<\/script>\n<\/body>/, "window.valimboBuild = 'next';\n</script>\n</body>"));
  // Every file may be kept by the browser's HTTP cache for ten minutes.
  const server = await serve(siteRoot, {}, { cacheControl: 'max-age=600' });
  const tab = await s.tab();
  const { page } = tab;
  // Which build the page and its style sheet came from: '' for the first, 'next' for the new one.
  const builds = () => page.evaluate(() => [document.querySelector('meta[name="build"]')?.content ?? '',
    getComputedStyle(document.documentElement).getPropertyValue('--build').trim(), window.valimboBuild ?? '']);
  // The worker of the newest build has taken over, nothing is on its way.
  const updated = () => page.waitForFunction(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    const names = await caches.keys();
    return registration?.active?.state === 'activated' && !registration.installing && !registration.waiting &&
      names.some((name) => name.endsWith('-next'));
  }, { polling: 100 });
  try {
    await open(page, server.origin, '?seed=5');
    await page.evaluate(() => navigator.serviceWorker.ready);
    assert.deepEqual(await builds(), ['', '', ''], 'the first build');
    server.serveFrom(next);
    const seen = [];
    for (let visit = 1; visit <= 3; ++visit) {
      await page.reload({ waitUntil: 'load' });
      await page.waitForFunction(() => document.getElementById('Image1')?.checkVisibility(), { polling: 'raf' });
      const files = await builds();
      assert.ok(files.every((build) => build === files[0]), `visit ${visit} after the new build mixed two builds: ${files}`);
      seen.push(files[0]);
      if (visit === 1) await updated();
    }
    assert.deepEqual(seen.slice(1), ['next', 'next'], `the builds of the visits after the new one: ${seen}`);
    // No window uses the first build any more: its cache is gone.
    await page.waitForFunction(async () => {
      const names = (await caches.keys()).filter((name) => name.startsWith('valimbo-'));
      return names.length === 1 && names[0].endsWith('-next');
    }, { polling: 100 });
  } finally {
    await server.stop();
    await rm(next, { recursive: true, force: true });
  }
  await noErrors(tab);
});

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
