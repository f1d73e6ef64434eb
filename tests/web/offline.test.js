// Installable and offline: after one visit, a reload with the network off still plays; the manifest
// names the game and its icons.
import assert from 'node:assert/strict';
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
