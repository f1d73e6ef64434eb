// The page takes input from its first paint: what the player does on the page's own picture of the
// board, before the game's WebAssembly has come (or while it starts), is answered as the same input
// on the game's ready board is, in the same order; and the loading line covers none of the picture's
// controls, on every screen, and stays legible.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { open, read, settled } from './support/board.js';
import { browserName, resizeTab } from './support/browser.js';
import { noErrors, phones, session, siteRoot } from './support/fixture.js';
import * as golden from './support/golden.js';
import { serve } from './support/server.js';

const s = session();
const query = '?seed=1&test=1';
const desktop = { ...golden.board, name: 'a desktop window', layout: 'design' };
const [upright, sideways] = phones.map(([name, size, layout]) => ({ ...size, name, layout }));
const [button1, button2] = golden.controls.buttons;
const caseId = (slot) => `${golden.controls.casePrefix}${slot}`;

// [what, the screen, the inputs: [how, the control's id or a key's name]].
const inputs = [
  ['a click on a case', desktop, [['click', caseId(5)]]],
  ['a pick and an opening', desktop, [['click', caseId(2)], ['click', caseId(9)]]],
  ['a double click on "New game"', desktop, [['double', button1]]],
  ['a click on "About..."', desktop, [['click', button2]]],
  ['keys to the board and a pick', desktop, [['key', 'Tab'], ['key', 'Tab'], ['key', 'Tab'], ['key', 'Space']]],
  ['F2, then a click on a case', desktop, [['key', 'F2'], ['click', caseId(20)]]],
  ['a tap on a case', upright, [['tap', caseId(7)]]],
  ['a tap on a case and one on "New game"', sideways, [['tap', caseId(11)], ['tap', button1]]],
];

// The player's hand: the input on a control, the picture's (by what it stands for) while it is shown,
// else the board's.
async function act(page, [how, target]) {
  if (how === 'key') return page.keyboard.press(target);
  const at = await page.evaluate((id) => {
    const shown = (e) => e.checkVisibility();
    const control = [...document.querySelectorAll(`#preview [data-of="${id}"]`)].find(shown) ??
      [...document.querySelectorAll(`#${id}`)].find((e) => shown(e) && !e.closest('#Form2'));
    const r = control.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  }, target);
  if (how === 'tap') return page.touchscreen.tap(at.x, at.y);
  await page.mouse.click(at.x, at.y);
  if (how === 'double') await page.mouse.click(at.x, at.y, { clickCount: 2 });
}

// What the player's input came to: the game, the focus, the windows and what was said.
const outcome = async (page) => {
  const { state, focused, dialog, about, announced, cases, player } = await read(page);
  return { state, focused, dialog, about, announced, cases: cases.map((c) => c?.name ?? null), player: player?.name };
};

// A first visit on an origin of its own (on the session's the service worker has the files).
async function firstVisit(t, screen, cpu) {
  const server = await serve(siteRoot);
  t.after(() => server.stop());
  const tab = await s.tab(screen);
  if (cpu > 1) await tab.page.emulateCPUThrottling(cpu);
  return { server, tab };
}

const pictureShown = (page) => page.waitForFunction(() =>
  [...document.querySelectorAll('#preview [data-of]')].some((e) => e.checkVisibility()), { polling: 'raf' });
const boardUp = async (page) => {
  await page.waitForFunction(() => !document.getElementById('preview') && document.getElementById('Image1'),
    { polling: 'raf' });
  await settled(page);
};

// The same inputs on the game's ready board: what each should come to.
async function onReadyBoard(screen, steps) {
  const tab = await s.tab(screen);
  await open(tab.page, s.origin, query);
  for (const step of steps) {
    await act(tab.page, step);
    await settled(tab.page);
  }
  const expected = await outcome(tab.page);
  await noErrors(tab);
  return expected;
}

for (const [what, screen, steps] of inputs) {
  test(`${what} on ${screen.name}'s picture of the board, while the game loads, is the game's`, async (t) => {
    const expected = await onReadyBoard(screen, steps);
    const { server, tab } = await firstVisit(t, screen, 1);
    const { page } = tab;
    const answer = server.hold('/valimbo.wasm');
    const going = page.goto(`${server.origin}/${query}`);
    await pictureShown(page);
    for (const step of steps) await act(page, step);
    assert.equal(await page.evaluate(() => Boolean(document.getElementById('Image1'))), false, 'the game ran');
    answer.give();
    await going;
    await boardUp(page);
    assert.deepEqual(await outcome(page), expected);
    await noErrors(tab);
  });
}

// Pressed at once as the picture is painted, on a fast and a slow processor (Firefox cannot slow its
// own): with the module held back until the press is made, so that it lands on the picture, and with
// the module on its way, wherever it lands. The case is picked either way.
for (const cpu of browserName === 'chromium' ? [1, 4] : [1]) {
  for (const [screen, how] of [[desktop, 'click'], [upright, 'tap']]) {
    for (const held of [true, false]) {
      test(`a ${how} made at the first paint on ${screen.name} at ${cpu}x CPU, the module ${held ? 'held' : 'on its way'}, picks its case`, async (t) => {
        const { server, tab } = await firstVisit(t, screen, cpu);
        const { page } = tab;
        const answer = held ? server.hold('/valimbo.wasm') : null;
        const going = page.goto(`${server.origin}/${query}`);
        await page.waitForFunction(() => [...document.querySelectorAll('#preview [data-of], #Form1 [data-case]')]
          .some((e) => e.checkVisibility()), { polling: 'raf' });
        await act(page, [how, caseId(6)]);
        answer?.give();
        await going;
        await boardUp(page);
        const { state, cases } = await outcome(page);
        assert.equal(state.PlayerSlot, 6, `the ${how} was lost`);
        assert.equal(cases[5], null, 'case 6 is still on the board');
        if (cpu > 1) await page.emulateCPUThrottling(1);
        await noErrors(tab);
      });
    }
  }
}

// The loading line on each screen: inside the viewport, over no control of the picture (it takes the
// prompt's place), its text at 12 CSS pixels or more.
test('the loading line covers no control of the picture and stays legible, on every screen', async (t) => {
  const seen = [];
  for (const screen of [desktop, ...phones.map(([name, size, layout]) => ({ ...size, name, layout }))]) {
    const { server, tab } = await firstVisit(t, screen, 1);
    const { page } = tab;
    const answer = server.hold('/valimbo.wasm');
    const going = page.goto(`${server.origin}/${query}`);
    await pictureShown(page);
    await page.waitForFunction(() => document.getElementById('loading').checkVisibility());
    seen.push([screen.name, await page.evaluate((prompt) => {
      const line = document.getElementById('loading').getBoundingClientRect();
      const over = (r) => r.left < line.right && line.left < r.right && r.top < line.bottom && line.top < r.bottom;
      const scale = line.width / document.getElementById('loading').offsetWidth;
      return {
        layout: document.getElementById('stage').dataset.layout,
        covered: [...document.querySelectorAll('#preview [data-of]')].filter((e) => e.checkVisibility())
          .filter((e) => e.dataset.of !== prompt && over(e.getBoundingClientRect())).map((e) => e.dataset.of),
        inside: line.left >= 0 && line.top >= 0 && line.right <= innerWidth && line.bottom <= innerHeight,
        legible: parseFloat(getComputedStyle(document.getElementById('loading')).fontSize) * scale >= 12,
      };
    }, golden.controls.prompt)]);
    answer.give();
    await going;
    await noErrors(tab);
  }
  const expected = [desktop, ...phones.map(([name, , layout]) => ({ name, layout }))]
    .map(({ name, layout }) => [name, { layout, covered: [], inside: true, legible: true }]);
  assert.deepEqual(seen, expected);
});

// The picture and the game's board take the same layout, in the same place, on every viewport: a press
// on the picture is the game's on the control beneath it. Around the design's own size (where the
// game leaves it for a phone's), and on phones' and larger screens.
test('the picture of the board and the game\'s board take the same layout and place on every viewport', async (t) => {
  const { width, height } = golden.board;
  const sizes = [[width, height], [width - 1, height], [width, height - 1], [width + 1, height + 1], [width - 1, width - 1],
    [800, 700], [1280, 1000], [360, 740], [740, 360], [320, 480], [480, 320], [390, 844], [300, 300]];
  const { server, tab } = await firstVisit(t, { width, height }, 1);
  const { page } = tab;
  const board = (selector) => page.evaluate((which) => {
    const r = document.querySelector(which).getBoundingClientRect();
    return { layout: document.getElementById('stage').dataset.layout, box: [r.left, r.top, r.width, r.height].map((v) => +v.toFixed(2)) };
  }, selector);
  const answer = server.hold('/valimbo.wasm');
  const going = page.goto(`${server.origin}/${query}`);
  await pictureShown(page);
  const pictured = [];
  for (const [w, h] of sizes) {
    await resizeTab(page, { width: w, height: h });
    await settled(page);
    const layout = await page.evaluate(() => document.getElementById('stage').dataset.layout);
    pictured.push([w, h, await board(`#preview > [data-for="${layout}"]`)]);
  }
  answer.give();
  await going;
  await boardUp(page);
  const live = [];
  for (const [w, h] of sizes) {
    await resizeTab(page, { width: w, height: h });
    await settled(page);
    live.push([w, h, await board('#Form1')]);
  }
  assert.deepEqual(live, pictured);
  await noErrors(tab);
});
