// The page's own word on its game: a line while the module loads, however slowly, over the page's
// own picture of a fresh board; a message with a way to load again when the module's script or its
// WebAssembly cannot be had; and, when the game stops on a fault, a message that says so, with
// nothing behind it taking input any more.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { click, open } from './support/board.js';
import { noErrors, playingPhones, session, siteRoot } from './support/fixture.js';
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
    preview: [...document.querySelectorAll('#preview [data-of]')].some((el) => el.checkVisibility()),
  };
});
// A first visit needs an origin of its own: on the session's, the service worker has the files.
const firstVisit = async (t) => {
  const server = await serve(siteRoot);
  t.after(() => server.stop());
  return server;
};
const shown = (page, id) => page.waitForFunction((which) => document.getElementById(which)?.checkVisibility(), {}, id);

// [the file, how it comes at last: given late or refused, what the page shows then].
const loads = [];
for (const file of ['valimbo.wasm', 'valimbo.js']) {
  loads.push([file, 'slow to come', 'give', { loading: null, fault: null, again: null, focus: golden.controls.buttons[0], board: true }]);
  loads.push([file, 'not found', 404,
    { loading: null, fault: words.pageLoadFailed, again: words.pageReload, focus: 'fault-reload', board: false }]);
}

// Each load on a desktop's window and on an upright phone.
for (const [[file, what, answered, then], [screen, size]] of loads.flatMap((load) =>
  [[load, ['a desktop', {}]], [load, playingPhones[0]]])) {
  test(`${file} ${what} on ${screen}: the loading line over the fresh board, then ${answered === 'give' ? 'the game' : 'the failure, and loading again plays'}`, async (t) => {
    const server = await firstVisit(t);
    const tab = await s.tab(size);
    const { page } = tab;
    const asked = server.asked(`/${file}`);
    const answer = server.hold(`/${file}`);
    const going = page.goto(`${server.origin}/?seed=1&test=1`);
    await asked;
    await shown(page, 'loading');
    assert.deepEqual(await lines(page),
      { loading: words.pageLoading, fault: null, again: null, role: 'alert', focus: '', board: false, preview: true });
    if (answered === 'give') answer.give(); else answer.refuse(answered);
    await going;
    await shown(page, answered === 'give' ? 'Image1' : 'fault');
    // Nothing of the preview is left behind the game's board or the failure's message.
    assert.deepEqual(await lines(page), { ...then, role: 'alert', preview: false });
    if (answered !== 'give') {
      tab.errors.length = 0;  // the failed load's own reports
      answer.give();
      await Promise.all([page.waitForNavigation(), page.click('#fault-reload')]);
      await shown(page, 'Image1');
      assert.equal((await lines(page)).fault, null);
    }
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
    role: 'alert', focus: 'fault-reload', board: true, preview: false });
  assert.equal(await page.evaluate(() => document.getElementById('stage').inert), true, 'the board still takes input');
  tab.errors.length = 0;  // the abort's own reports
  await Promise.all([page.waitForNavigation(), page.keyboard.press('Enter')]);
  await shown(page, 'Image1');
  assert.equal((await lines(page)).fault, null);
  await noErrors(tab);
});
