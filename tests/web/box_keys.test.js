// The message box's own keys, which the game decides as it does the board's: Tab and Shift+Tab go round
// the box's buttons and never leave it, Enter where the focus is in the box but on no button answers as
// the default button does, and a press behind the box leaves the focus in it.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { dialogGone, dialogShown, key, open, read } from './support/board.js';
import { noErrors, session } from './support/fixture.js';
import * as golden from './support/golden.js';

const s = session();
const focused = (page) => page.evaluate(() => document.activeElement?.id ?? '');
// A press on the box's text, which takes the focus to the box itself.
const onText = (page) => page.click('#MessageBoxText');
// A press at the centre of a control behind the box, where the player sees it.
const behind = async (page, selector) => {
  const centre = await page.$eval(selector, (element) => {
    const r = element.getBoundingClientRect();
    return [r.left + r.width / 2, r.top + r.height / 2];
  });
  await page.mouse.click(...centre);
};

test('Tab goes round the box, Enter off its buttons answers the default, a press behind keeps the focus', async () => {
  const tab = await s.tab();
  const { page } = tab;
  await open(page, s.origin, '?seed=42&test=1');
  for (const slot of [12, 1, 2, 3, 4]) await page.click(`#Image${slot}`);
  assert.equal((await dialogShown(page)).dialog.caption, golden.russian.offerCaption);
  assert.equal(await focused(page), 'MessageBoxYes');
  // [what is done, where the focus is after it]
  const steps = [
    [() => key(page, 'Tab'), 'MessageBoxNo'],
    [() => key(page, 'Tab'), 'MessageBoxYes'],
    [() => key(page, 'Shift+Tab'), 'MessageBoxNo'],
    [() => key(page, 'Shift+Tab'), 'MessageBoxYes'],
    [() => behind(page, '#Button1'), 'MessageBoxYes'],
    [() => onText(page), 'MessageBox'],
    [() => key(page, 'Tab'), 'MessageBoxYes'],
    [() => onText(page).then(() => key(page, 'Shift+Tab')), 'MessageBoxYes'],
  ];
  for (const [step, expected] of steps) {
    await step();
    assert.equal(await focused(page), expected);
    assert.ok((await read(page)).dialog, 'the question stays up');
  }
  // Enter on the box itself takes the bank's offer, as Yes does: the winnings are told, with OK alone.
  await onText(page);
  await key(page, 'Enter');
  const winnings = await dialogShown(page);
  assert.equal(winnings.dialog.caption, golden.russian.winningsCaption);
  assert.deepEqual(winnings.dialog.buttons, ['MessageBoxOk']);
  for (const name of ['Tab', 'Shift+Tab']) {
    await key(page, name);
    assert.equal(await focused(page), 'MessageBoxOk', `${name} in the winnings`);
  }
  await key(page, 'Escape');
  assert.equal((await dialogGone(page)).dialog, null);
  await noErrors(tab);
});
