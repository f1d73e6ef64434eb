// The game from the keyboard as on the desktop: the Tab stops (the board one stop, the prize list the
// next), the arrows with the corner, Home and End, Space and Enter acting once on release, and a
// whole game by keys alone with the questions answered by Escape and Enter.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { dialogGone, dialogShown, key, open, openFresh, read, settled, shownSlots } from './support/board.js';
import { noErrors, playingPhones, session } from './support/fixture.js';
import * as golden from './support/golden.js';

const s = session();
const seed = 42;
const focused = (page) => page.evaluate(() => document.activeElement?.id ?? '');

test('Tab walks the buttons, the board as one stop and the prize list; Shift+Tab walks back', async () => {
  const tab = await s.tab();
  const { page } = tab;
  await open(page, s.origin, `?seed=${seed}&test=1`);
  await page.focus('#Button1');
  const forth = [];
  for (let i = 0; i < 4; ++i) {
    await key(page, 'Tab');
    // The prize list is one stop, on the list or on one of its entries.
    forth.push(await page.evaluate(() => (document.activeElement.closest('#prizes') ? 'prizes'
      : document.activeElement.id)));
  }
  assert.deepEqual(forth, ['Button2', 'Button3', 'Image1', 'prizes']);
  assert.equal(await page.evaluate(() => document.getElementById('prizes').getAttribute('aria-label') ??
    document.getElementById('prizes').textContent), golden.russian.prizeListName);
  await key(page, 'Tab');
  assert.equal(await page.evaluate(() => Boolean(document.activeElement.closest('#prizes'))), false,
    'the prize list is one Tab stop');
  // The board is entered again where the focus last was on it.
  await page.focus('#Image1');
  await key(page, 'ArrowRight');
  assert.equal(await focused(page), 'Image2');
  await key(page, 'Shift+Tab');
  await key(page, 'Tab');
  assert.equal(await focused(page), 'Image2');
  await noErrors(tab);
});

// Each key once, from and to a case and the player's case: that the page's keys reach the presenter
// and its focus the element. Where each key leads is the presenter's table (tests/play).
test('the arrows, Home and End reach the board', async () => {
  const tab = await s.tab();
  const { page } = tab;
  // [cases clicked first, the case focused (0: the player's), the key, where the focus goes]
  const moves = [
    [[], 1, 'ArrowRight', 2],
    [[], 1, 'ArrowLeft', 1],
    [[1], 5, 'ArrowDown', 0],
    [[1], 0, 'ArrowUp', 6],
    [[1], 9, 'Home', 2],
    [[1], 9, 'End', 0],
  ];
  for (const [clicks, from, name, to] of moves) {
    await openFresh(page, s.origin, `?seed=${seed}&test=1`);
    for (const slot of clicks) await page.click(`#Image${slot}`);
    const id = (n) => (n === 0 ? 'pl' : `Image${n}`);
    await page.focus(`#${id(from)}`);
    await key(page, name);
    assert.equal(await focused(page), id(to), `${name} from ${id(from)} after clicks ${clicks}`);
  }
  await noErrors(tab);
});

test('Space acts once, on release, however long it is held', async () => {
  const tab = await s.tab();
  const { page } = tab;
  await open(page, s.origin, `?seed=${seed}&test=1`);
  await page.focus('#Image1');
  await page.keyboard.down('Space');
  for (let repeat = 0; repeat < 5; ++repeat) await page.keyboard.down('Space');  // the key's own repeats
  await settled(page);
  assert.equal((await read(page)).state.ChoosingCase, true, 'acted before the key was let go');
  await page.keyboard.up('Space');
  await settled(page);
  const board = await read(page);
  assert.deepEqual([board.state.ChoosingCase, board.state.PlayerSlot, board.state.OpenedCount], [false, 1, 0]);
  assert.equal(await focused(page), 'Image2', 'the focus goes on to the nearest case');
  await noErrors(tab);
});

// On a desktop's window, and on a phone with a keyboard (its layout's boxes, the same keys).
for (const [screen, size] of [['a desktop', {}], playingPhones[0]]) {
  test(`a whole game by keys alone on ${screen}`, async () => {
    const tab = await s.tab(size);
    const { page } = tab;
    await open(page, s.origin, `?seed=${seed}&test=1`);
    await page.focus('#Button3');
    await key(page, 'Tab');
    let board = await read(page);
    const pickFace = board.cases[0].name;
    await key(page, 'Space');
    board = await read(page);
    assert.equal(board.player?.name, golden.playerCaseName(pickFace), 'Space picked the focused case');
    for (let opened = 0; opened < 21; ++opened) {
      const target = await focused(page);
      assert.match(target, /^Image\d+$/, `the focus is on a case with ${opened} open`);
      await key(page, 'Enter');
      if (opened > 0 && opened % 3 === 0 || opened === 20) {
        const asked = (await dialogShown(page)).dialog;
        assert.ok(asked.focusInside, 'the focus is in the question');
        // Escape declines the bank; Enter, the default, takes the exchange.
        await key(page, opened === 20 ? 'Enter' : 'Escape');
        board = await dialogGone(page);
      } else {
        board = await read(page);
      }
      assert.equal(board.state.OpenedCount, opened + 1, `the key opened ${target}, and the answer nothing more`);
      assert.equal(board.cases[Number(target.slice(5)) - 1], null);
    }
    assert.equal(await focused(page), 'pl', 'the focus ends on the player\'s case');
    const last = board.entries.find((e) => e !== null).text;
    await key(page, 'Space');
    const told = (await dialogShown(page)).dialog;
    assert.equal(told.text, golden.russian.winningsPrefix + last);
    await key(page, 'Enter');
    board = await dialogGone(page);
    assert.equal(shownSlots(board).length, 22, 'a fresh deal');
    assert.equal(board.state.ChoosingCase, true);
    assert.match(await focused(page), /^Image\d+$/, 'the focus stays on the board');
    await noErrors(tab);
  });
}

// F2 deals anew as "New game" does, wherever the focus is, but not while a question is up.
test('F2 deals anew, and does nothing while a question is up', async () => {
  const tab = await s.tab();
  const { page } = tab;
  await open(page, s.origin, `?seed=${seed}&test=1`);
  for (const slot of [12, 1, 2, 3]) await page.click(`#Image${slot}`);
  await page.click('#Image4');
  await dialogShown(page);
  await key(page, 'F2');
  let board = await read(page);
  assert.ok(board.dialog, 'the question stays up');
  assert.equal(board.state.OpenedCount, 3);
  await key(page, 'Escape');
  board = await dialogGone(page);
  assert.equal(board.state.OpenedCount, 4);
  await page.evaluate(() => document.activeElement.blur());
  await key(page, 'F2');
  board = await read(page);
  assert.deepEqual([board.state.ChoosingCase, board.state.OpenedCount, shownSlots(board).length], [true, 0, 22]);
  assert.equal(board.announced, golden.russian.pickPrompt);
  await noErrors(tab);
});

// What the focus was in when it went away (an opened case, an answered box) and the board behind the
// About window stay in the accessibility tree until the player's next key, so that a screen reader takes
// in where the focus went before they leave it; the player sees them gone at once, and presses go by them.
test('what the focus leaves is unseen at once and leaves the accessibility tree at the next key', async () => {
  const tab = await s.tab();
  const { page } = tab;
  await open(page, s.origin, `?seed=${seed}&test=1`);
  // In the tree (not hidden), seen, and what a press at its centre reaches.
  const left = (id) => page.evaluate((element) => {
    const r = element.getBoundingClientRect();
    const under = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    return { inTree: !element.hidden && element.isConnected,
      seen: element.checkVisibility({ opacityProperty: true }), pressed: Boolean(under && element.contains(under)) };
  }, id);
  const gone = { inTree: false, seen: false, pressed: false };
  await page.focus('#Image1');
  const picked = await page.$('#Image1');
  await key(page, 'Space');
  assert.deepEqual(await left(picked), { inTree: true, seen: false, pressed: false }, 'the picked case just after');
  await key(page, 'Space');
  assert.deepEqual(await left(picked), gone, 'the picked case after the next key');

  // The winnings after Yes to the bank are a new box over the question, which leaves at the next key.
  for (let opened = 1; opened < 3; ++opened) await key(page, 'Space');
  await key(page, 'Space');
  const question = await page.$('#MessageBox');
  assert.equal((await dialogShown(page)).dialog.caption, golden.russian.offerCaption);
  await key(page, 'Enter');
  const winnings = (await read(page)).dialog;
  assert.equal(winnings.caption, golden.russian.winningsCaption);
  assert.ok(winnings.focusInside, 'the focus is in the winnings');
  assert.deepEqual(await left(question), { inTree: true, seen: false, pressed: false }, 'the question just after');
  await key(page, 'Enter');
  assert.equal(await question.evaluate((box) => box.isConnected), false, 'the question after the next key');
  await dialogGone(page);

  // The board goes inert behind the About window at the next key; a press on it before leaves the focus
  // in the window.
  await page.focus('#Button2');
  await key(page, 'Enter');
  const inert = () => page.evaluate(() => document.getElementById('Form1').inert);
  assert.equal(await inert(), false);
  await page.mouse.click(...Object.values(await page.$eval('#Button1', (b) => {
    const r = b.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  })));
  assert.equal(await inert(), true, 'the board after the next press');
  assert.ok(await page.evaluate(() => Boolean(document.activeElement.closest('#Form2'))),
    'the focus stays in the About window');
  await noErrors(tab);
});
