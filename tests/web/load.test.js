// The page's own word on its game: a line while the module loads, however slowly; a message with a
// way to load again when the module's script or its WebAssembly cannot be had; and, when the game
// stops on a fault, a message that says so, with nothing behind it taking input any more.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { click, open } from './support/board.js';
import { noErrors, session, siteRoot } from './support/fixture.js';
import * as golden from './support/golden.js';
import { serve } from './support/server.js';

const s = session();
const words = golden.russian;

// The loading line's and the fault message's texts where they are seen (null where not), and more.
const lines = (page) => page.evaluate(() => {
  const seen = (id) => (document.getElementById(id).checkVisibility() ? document.getElementById(id).textContent : null);
  return {
    loading: seen('loading'),
    fault: seen('fault-text'),
    again: seen('fault-reload'),
    role: document.getElementById('fault').getAttribute('role'),
    focus: document.activeElement?.id ?? '',
    board: Boolean(document.getElementById('Image1')?.checkVisibility()),
  };
});
// A first visit needs an origin of its own: on the session's, the service worker has the files.
const firstVisit = async (t) => {
  const server = await serve(siteRoot);
  t.after(() => server.stop());
  return server;
};
const shown = (page, id) => page.waitForFunction((which) => document.getElementById(which)?.checkVisibility(), {}, id);

for (const file of ['valimbo.wasm', 'valimbo.js']) {
  test(`${file} slow to come: the loading line, then the board`, async (t) => {
    const server = await firstVisit(t);
    const tab = await s.tab();
    const { page } = tab;
    const asked = server.asked(`/${file}`);
    const answer = server.hold(`/${file}`);
    const going = page.goto(`${server.origin}/?seed=1&test=1`);
    await asked;
    await shown(page, 'loading');
    assert.deepEqual(await lines(page),
      { loading: words.pageLoading, fault: null, again: null, role: 'alert', focus: '', board: false });
    answer.give();
    await going;
    await shown(page, 'Image1');
    assert.equal((await lines(page)).loading, null, 'the loading line stays over the board');
    await noErrors(tab);
  });

  test(`${file} not found: the loading line, then the failure, and loading again plays`, async (t) => {
    const server = await firstVisit(t);
    const tab = await s.tab();
    const { page } = tab;
    const asked = server.asked(`/${file}`);
    const answer = server.hold(`/${file}`);
    const going = page.goto(`${server.origin}/?seed=1&test=1`);
    await asked;
    await shown(page, 'loading');
    answer.refuse(404);
    await going;
    await shown(page, 'fault');
    assert.deepEqual(await lines(page), { loading: null, fault: words.pageLoadFailed, again: words.pageReload,
      role: 'alert', focus: 'fault-reload', board: false });
    tab.errors.length = 0;  // the failed load's own reports
    answer.give();
    await Promise.all([page.waitForNavigation(), page.click('#fault-reload')]);
    await shown(page, 'Image1');
    assert.equal((await lines(page)).fault, null);
    await noErrors(tab);
  });
}

test('a game stopped by a fault: its message, the board taking nothing, and the keys reaching the message', async () => {
  const tab = await s.tab();
  const { page } = tab;
  await open(page, s.origin, '?seed=1&test=1');
  await click(page, 'Image3');
  // A failed check ends in the module's abort, inside whatever event the game was answering.
  await page.evaluate(() => { setTimeout(() => abort('native code called abort()')); });
  await shown(page, 'fault');
  assert.deepEqual(await lines(page), { loading: null, fault: words.pageStopped, again: words.pageReload,
    role: 'alert', focus: 'fault-reload', board: true });
  assert.equal(await page.evaluate(() => document.getElementById('stage').inert), true, 'the board still takes input');
  tab.errors.length = 0;  // the abort's own reports
  await Promise.all([page.waitForNavigation(), page.keyboard.press('Enter')]);
  await shown(page, 'Image1');
  assert.equal((await lines(page)).fault, null);
  await noErrors(tab);
});
