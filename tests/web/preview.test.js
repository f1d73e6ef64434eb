// The page's own picture of a fresh board, painted before the game's WebAssembly has come: the
// layout the game will choose, every text of a fresh deal in the page's language, taking no input and
// hidden from assistive technology, under a loading line that stays legible; then the game's board in
// the very same boxes. A kept game shows none, and a failed load leaves none behind its message.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { assertBox } from './support/board.js';
import { noErrors, session, siteRoot } from './support/fixture.js';
import * as golden from './support/golden.js';
import { serve } from './support/server.js';

const s = session();

// A first visit, on an origin of its own (on the session's the service worker has the files), with
// the WebAssembly held back until give().
async function heldVisit(t, { size, languages, kept = null }) {
  const server = await serve(siteRoot);
  t.after(() => server.stop());
  const tab = await s.tab({ ...size, languages });
  const { page } = tab;
  if (kept) await page.evaluateOnNewDocument(([key, record]) => localStorage.setItem(key, record), kept);
  const asked = server.asked('/valimbo.wasm');
  const answer = server.hold('/valimbo.wasm');
  const going = page.goto(`${server.origin}/?seed=1&test=1`);
  await asked;
  await page.waitForFunction(() => document.getElementById('loading').checkVisibility());
  return { tab, page, answer, going };
}

// Runs in the page: the preview's controls shown now by the control each stands for, with its box in
// CSS pixels and its text; the layout; the loading line and what lies over its middle.
function previewNow() {
  const preview = document.getElementById('preview');
  const shown = [...document.querySelectorAll('#preview [data-of]')].filter((el) => el.checkVisibility());
  const loading = document.getElementById('loading');
  const line = loading.getBoundingClientRect();
  const onTop = document.elementFromPoint(line.left + line.width / 2, line.top + line.height / 2);
  return {
    layout: document.getElementById('stage').dataset.layout,
    hidden: preview?.getAttribute('aria-hidden') ?? null,
    controls: Object.fromEntries(shown.map((el) => {
      const r = el.getBoundingClientRect();
      return [el.dataset.of, { box: [r.left, r.top, r.width, r.height], text: el.innerText.trim() }];
    })),
    loading: loading.checkVisibility() ? loading.textContent : null,
    loadingOnTop: loading.contains(onTop),
    // Where a press lands: on nothing of the preview.
    takesPresses: shown.some((el) => getComputedStyle(el).pointerEvents !== 'none'),
    live: Boolean(document.getElementById('Image1')),
  };
}

// Each live control's box in CSS pixels, by id.
const liveBoxes = (page, ids) => page.evaluate((list) => Object.fromEntries(list.map((id) => {
  const el = [...document.querySelectorAll(`#${id}`)].find((e) => !e.closest('#preview, #Form2'));
  const r = el?.checkVisibility() ? el.getBoundingClientRect() : null;
  return [id, r && [r.left, r.top, r.width, r.height]];
})), ids);

const desktop = golden.board;
const phone = { width: 360, height: 740, ratio: 3, mobile: true };
const cases = Array.from({ length: 22 }, (_, i) => `${golden.controls.casePrefix}${i + 1}`);
const entries = Array.from({ length: 22 }, (_, i) => `${golden.controls.boardEntryPrefix}${i + 1}`);

for (const [screen, size, layout] of [['a desktop window', desktop, 'design'], ['an upright phone', phone, 'upright']]) {
  for (const [language, words, languages] of [['Russian', golden.russian, null], ['English', golden.english, ['en-US', 'en']],
    ['German', golden.german, ['de-DE', 'de']]]) {
    test(`before the game runs, on ${screen} in ${language}: a fresh board, then the game's in its boxes`, async (t) => {
      const { tab, page, answer, going } = await heldVisit(t, { size, languages });
      const seen = await page.evaluate(previewNow);
      assert.equal(seen.live, false, 'the game ran');
      assert.equal(seen.layout, layout);
      assert.equal(seen.hidden, 'true', 'the preview is heard');
      assert.equal(seen.takesPresses, false, 'the preview takes presses');
      assert.equal(seen.loading, words.pageLoading);
      assert.ok(seen.loadingOnTop, 'something lies over the loading line');
      const ids = [...cases, ...entries, golden.controls.prompt, ...golden.controls.buttons];
      assert.deepEqual(Object.keys(seen.controls).sort(), [...ids].sort(), 'the preview\'s controls shown');
      assert.deepEqual(entries.map((id) => seen.controls[id].text), words.prizes);
      assert.equal(seen.controls[golden.controls.prompt].text, words.pickPrompt);
      assert.deepEqual(golden.controls.buttons.map((id) => seen.controls[id].text), words.buttons);
      if (layout === 'design') {
        golden.cases.forEach((box, i) => assertBox(seen.controls[cases[i]].box, box, cases[i]));
        golden.boardEntries.forEach((box, i) => assertBox(seen.controls[entries[i]].box, box, entries[i]));
        golden.buttons.forEach((box, i) => assertBox(seen.controls[golden.controls.buttons[i]].box, box,
          golden.controls.buttons[i]));
      }

      answer.give();
      await going;
      await page.waitForFunction(() => document.getElementById('Image1')?.checkVisibility());
      assert.equal(await page.evaluate(() => document.getElementById('preview')), null, 'the preview stays');
      // The prompt sizes itself to its text: its place is the preview's.
      const live = await liveBoxes(page, ids);
      for (const id of ids) {
        const [from, to] = [seen.controls[id].box, live[id]];
        assert.ok(to, `${id} is not shown`);
        assertBox(id === golden.controls.prompt ? to.slice(0, 2) : to, id === golden.controls.prompt ? from.slice(0, 2) : from,
          `${id} moved`);
      }
      await noErrors(tab);
    });
  }
}

test('a kept game shows no fresh board before the game takes it up', async (t) => {
  // Any record of the deal in the record's form: the page does not read its state before the game does.
  const kept = ['valimbo-game / 1', 'valimbo-page 2 0.0.0-any 1 1 x'];
  const { tab, page, answer, going } = await heldVisit(t, { size: desktop, kept });
  const seen = await page.evaluate(previewNow);
  assert.deepEqual(seen.controls, {});
  assert.equal(seen.loading, golden.russian.pageLoading);
  answer.give();
  await going;
  await page.waitForFunction(() => document.getElementById('Image1')?.checkVisibility());
  assert.equal(await page.evaluate(() => document.getElementById('preview')), null);
  await noErrors(tab);
});
