// The page's board as laid out: every control's box in the board's own pixels, the texts, the
// title and the language; and the board fitting any screen whole, unscrolled, in its proportions.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { assertBox, open, read } from './support/board.js';
import { noErrors, session } from './support/fixture.js';
import * as golden from './support/golden.js';

const s = session();

test('every control of a dealt board in its box, with its text', async () => {
  const tab = await s.tab(golden.board);
  const { page } = tab;
  const board = await open(page, s.origin, '?seed=1&test=1');
  golden.cases.forEach((box, i) => assertBox(board.cases[i]?.box, box, `Image${i + 1}`));
  golden.boardEntries.forEach((box, i) => assertBox(board.entries[i]?.box, box, `q${i + 1}`));
  golden.buttons.forEach((box, i) => assertBox(board.buttons[i]?.box, box, `Button${i + 1}`));
  assert.deepEqual(board.buttons.map((b) => b.text), golden.russian.buttons);
  // The prompt sizes itself to its text in the font of the page: its place is fixed, its size near.
  assertBox(board.prompt.box.slice(0, 2), golden.prompt.slice(0, 2), 'Label23');
  assert.equal(board.prompt.text, golden.russian.pickPrompt);
  const page_ = await page.evaluate(() => ({
    title: document.title,
    lang: document.documentElement.lang,
    form: (({ width, height }) => [width, height])(document.getElementById('Form1').getBoundingClientRect()),
    description: document.getElementById('pl').getAttribute('aria-description') ??
      document.getElementById(document.getElementById('pl').getAttribute('aria-describedby') ?? '')?.textContent,
  }));
  assert.deepEqual(page_, { title: golden.caption, lang: 'ru', form: [golden.board.width, golden.board.height],
    description: golden.russian.playerCaseDescription });
  await noErrors(tab);
});

test('the board fits any screen whole, in its proportions and unscrolled', async () => {
  // [what, width, height, device pixel ratio, touch]
  const screens = [
    ['a phone in portrait', 390, 844, 3, true],
    ['a phone in landscape', 844, 390, 3, true],
    ['a small window', 400, 300, 1, false],
    ['a desktop', 1920, 1080, 1, false],
  ];
  for (const [what, width, height, ratio, touch] of screens) {
    const tab = await s.tab({ width, height, ratio, touch });
    const { page } = tab;
    await open(page, s.origin, '?seed=1&test=1');
    const fit = await page.evaluate(() => {
      const r = document.getElementById('Form1').getBoundingClientRect();
      const root = document.scrollingElement;
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height,
        scrolls: root.scrollWidth > innerWidth || root.scrollHeight > innerHeight };
    });
    assert.ok(fit.left >= 0 && fit.top >= 0 && fit.right <= width + 0.5 && fit.bottom <= height + 0.5,
      `${what}: the board lies outside the screen: ${JSON.stringify(fit)}`);
    assert.ok(Math.max(fit.width / width, fit.height / height) > 0.98, `${what}: the board does not fill the screen`);
    assert.ok(Math.abs(fit.width / fit.height - golden.board.width / golden.board.height) < 0.005, `${what}: the board is out of proportion`);
    assert.equal(fit.scrolls, false, `${what}: the page scrolls`);
    // The boxes scale with the board.
    const board = await read(page);
    assertBox(board.cases[11].box, golden.cases[11], `Image12 on ${what}`, board.scale);
    await noErrors(tab);
  }
});
