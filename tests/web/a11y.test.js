// The page as assistive technology meets it: axe-core finds no violation on the board, in a
// question, in the winnings message, in the About window or on a refused seed; the announcements of
// the pick and of each opening are spoken through the live region; and none of it reports an error.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { test } from 'node:test';
import { click, dialogShown, open, read, tap } from './support/board.js';
import { noErrors, playingPhones, session } from './support/fixture.js';
import * as golden from './support/golden.js';

const s = session();
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// Two of axe's rules meet what the game must be, and are left out where they do: the board entries
// are white on the design's grey (RGB 128, 128, 128: 3.9 to 1), and "[X]" is named for what it does.
const designed = [
  ['color-contrast', '#prizes'],
  ['label-content-name-mismatch', '#Form2 #Label2'],
];

async function violations(page) {
  if (!(await page.evaluate(() => Boolean(window.axe)))) await page.evaluate(axeSource);
  return page.evaluate(async (designed) => {
    const rules = Object.fromEntries(designed.map(([rule]) => [rule, { enabled: false }]));
    const all = await window.axe.run(document, { resultTypes: ['violations'], rules });
    // The two rules everywhere but where the design sets what they would change.
    const results = { violations: [...all.violations] };
    for (const [rule, where] of designed) {
      const rest = await window.axe.run({ exclude: [[where]] }, { runOnly: [rule], resultTypes: ['violations'] });
      results.violations.push(...rest.violations);
    }
    return results.violations.map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  }, designed);
}

// A desktop's window by the mouse, and the phones' layouts by touch, the About window a phone's own there.
const screens = [['a desktop', {}, click], ...playingPhones.map(([what, size]) => [what, size, tap])];

for (const [screen, size, press] of screens) {
  test(`axe-core finds no violation in any screen of a game on ${screen}`, async () => {
    const tab = await s.tab(size);
    const { page } = tab;
    const seen = {};
    await open(page, s.origin, '?seed=9&test=1');
    seen['the dealt board'] = await violations(page);
    for (const slot of [1, 2, 3, 4]) await press(page, `Image${slot}`);
    await press(page, 'Image5');
    await dialogShown(page);
    seen["the bank's question"] = await violations(page);
    await press(page, 'MessageBoxYes');
    await dialogShown(page);
    seen['the winnings'] = await violations(page);
    await press(page, 'MessageBoxOk');
    await press(page, 'Button2');
    await page.waitForSelector('#Form2', { visible: true });
    seen['the About window'] = await violations(page);
    await page.goto(`${s.origin}/?seed=x`, { waitUntil: 'load' });
    await page.waitForSelector('#seed-error', { visible: true });
    seen['a refused seed'] = await violations(page);
    const expected = Object.fromEntries(Object.keys(seen).map((k) => [k, []]));
    assert.deepEqual(seen, expected);
    await noErrors(tab);
  });
}

test('the pick and each opening are announced', async () => {
  const tab = await s.tab();
  const { page } = tab;
  const board = await open(page, s.origin, '?seed=9&test=1');
  const live = await page.$eval('#announce', (e) => e.getAttribute('aria-live'));
  assert.equal(live, 'polite');
  await click(page, 'Image7');
  assert.equal((await read(page)).announced, golden.russian.spokenPick(board.cases[6].name));
  const prize = golden.russian.prizes[board.state.CaseContents[7] - 1];
  await click(page, 'Image8');
  assert.equal((await read(page)).announced, golden.russian.spokenOpening(board.cases[7].name, prize));
  await noErrors(tab);
});
