// Installable and offline: after one visit, a reload with the network off still plays; a new build
// served takes the old one's place; the manifest names the game and its icons.
import assert from 'node:assert/strict';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { click, open, read } from './support/board.js';
import { noErrors, session, siteRoot } from './support/fixture.js';
import { serve } from './support/server.js';

const s = session();

test('a reload with the network off still plays', async () => {
  // A server of this test's own, stopped in the middle: nothing answers on its port afterwards.
  const server = await serve(siteRoot);
  const tab = await s.tab();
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
    await click(page, 'Image1');
    await click(page, 'Image2');
    const played = await read(page);
    assert.deepEqual([played.state.ChoosingCase, played.state.OpenedCount], [false, 1], 'offline, the game plays');
  } finally {
    await server.stop();
  }
  await noErrors(tab);
});

test('a new build served replaces the kept one', async () => {
  // The same site with another version: the worker's version and a mark in the page.
  const next = await mkdtemp(join(tmpdir(), 'valimbo-next-build-'));
  await cp(siteRoot, next, { recursive: true });
  const worker = await readFile(join(next, 'sw.js'), 'utf8');
  assert.match(worker, /const VERSION = '[^']+'/, 'the worker names its version');
  await writeFile(join(next, 'sw.js'), worker.replace(/const VERSION = '([^']+)'/, "const VERSION = '$1-next'"));
  const page0 = await readFile(join(next, 'index.html'), 'utf8');
  await writeFile(join(next, 'index.html'), page0.replace('<head>', '<head><meta name="build" content="next">'));
  const server = await serve(siteRoot);
  const tab = await s.tab();
  const { page } = tab;
  try {
    await open(page, server.origin, '?seed=5');
    await page.evaluate(() => navigator.serviceWorker.ready);
    server.serveFrom(next);
    // A visit after the new build is up finds it; once its worker has taken over, the page is the new one.
    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction(async () => {
      const names = await caches.keys();
      return names.length === 1 && names[0].endsWith('-next');
    }, { polling: 100 });
    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction(() => document.getElementById('Image1')?.checkVisibility(), { polling: 'raf' });
    assert.equal(await page.evaluate(() => document.querySelector('meta[name="build"]')?.content), 'next');
  } finally {
    await server.stop();
    await rm(next, { recursive: true, force: true });
  }
  await noErrors(tab);
});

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
  for (const icon of manifest.icons) {
    const answer = await fetch(new URL(icon.src, href));
    assert.equal(answer.status, 200, `the icon ${icon.src}`);
  }
  await noErrors(tab);
});
