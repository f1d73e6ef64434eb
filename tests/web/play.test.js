// Whole games as a player plays them in a real browser: by mouse, by touch and by keys, the exchange
// answered both ways on one deal, offers declined, the winnings the last prize on the board, and a
// fresh deal after it; a double click is one click.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import * as page_ from './support/board.js';
import { noErrors, playingPhones, session } from './support/fixture.js';
import * as golden from './support/golden.js';

const { read, click, tap, key, dialogShown, dialogGone, shownSlots, faceOf, assertBox } = page_;
const words = golden.russian;
const s = session();
const seed = 42;

// The board as a deal leaves it: 22 numbered cases, every prize on the board in its order, the
// prompt, no prize label and no player's case.
function assertFreshDeal(board) {
  assert.equal(shownSlots(board).length, 22, 'a deal shows all 22 cases');
  assert.deepEqual(board.cases.map((c) => Number(c.name)).sort((a, b) => a - b),
    Array.from({ length: 22 }, (_, i) => i + 1), 'the cases show each face number once');
  assert.deepEqual(board.entries.map((e) => e?.text), words.prizes, 'the board shows every prize in order');
  assert.ok(board.labels.every((l) => l === null), 'no prize label is shown');
  assert.equal(board.player, null, "the player's case is hidden");
  assert.equal(board.prompt?.text, words.pickPrompt);
  assert.equal(board.state.ChoosingCase, true);
  assert.equal(board.state.OpenedCount, 0);
}

// Plays one whole game on a fresh deal: picks `pick`, opens the others in slot order declining every
// offer, answers the exchange with `exchange`, and ends it on the player's case. `act` is the hand
// that presses a control by its id; design: the board is in the window's own layout, whose boxes it
// checks (the phone layouts' are the layout test's).
async function wholeGame(page, act, pick, exchange, design = true) {
  let board = await read(page);
  assertFreshDeal(board);
  const face = faceOf(board, pick);
  await act(page, `Image${pick}`);
  board = await read(page);
  assert.equal(board.cases[pick - 1], null, 'the picked case leaves its place');
  assert.equal(board.player?.name, golden.playerCaseName(face), "the player's case shows the picked case's number");
  if (design) assertBox(board.player.box, pick <= 11 ? golden.playerCaseLying : golden.playerCaseStanding, 'pl');
  assert.equal(board.prompt, null, 'the prompt goes with the pick');
  assert.equal(board.announced, words.spokenPick(face));

  let mine = board.state.CaseContents[pick - 1];
  for (const slot of shownSlots(board)) {
    const before = await read(page);
    const opened = before.state.OpenedCount;
    await act(page, `Image${slot}`);
    if (opened > 0 && opened % 3 === 0) {
      const asked = (await dialogShown(page)).dialog;
      assert.equal(asked.caption, words.offerCaption);
      assert.match(asked.text, new RegExp(`^${words.offerPrefix}(\\d+|Щетка|Гиря|0\\.01)$`));
      assert.equal(asked.icon, 'question');
      assert.deepEqual(asked.buttons, ['MessageBoxYes', 'MessageBoxNo']);
      assert.ok(asked.focusInside, 'the focus is in the question');
      await act(page, 'MessageBoxNo');
    }
    let shownPrize = before.state.CaseContents[slot - 1];
    if (opened === 20) {
      const asked = (await dialogShown(page)).dialog;
      assert.deepEqual([asked.caption, asked.text, asked.icon], [words.exchangeCaption, words.exchangeQuestion,
        'question']);
      await act(page, exchange ? 'MessageBoxYes' : 'MessageBoxNo');
      if (exchange) [mine, shownPrize] = [shownPrize, mine];
    }
    board = await dialogGone(page);
    assert.equal(board.state.OpenedCount, opened + 1, `case ${slot} opened`);
    assert.equal(board.cases[slot - 1], null);
    assert.equal(board.labels[slot - 1]?.text, words.prizes[shownPrize - 1], `the prize of case ${slot}`);
    if (design) assertBox(board.labels[slot - 1].box, golden.prizeLabels[slot - 1], `Label${slot}`);
    assert.equal(board.entries[shownPrize - 1], null, 'the prize leaves the board');
  }
  const left = board.entries.filter((e) => e !== null);
  assert.deepEqual(left.map((e) => e.text), [words.prizes[mine - 1]], "only the player's prize is left");

  await act(page, 'pl');
  const told = (await dialogShown(page)).dialog;
  assert.deepEqual([told.caption, told.text, told.icon, told.buttons],
    [words.winningsCaption, words.winningsPrefix + left[0].text, 'information', ['MessageBoxOk']]);
  await act(page, 'MessageBoxOk');
  assertFreshDeal(await dialogGone(page));
  return board;
}

// [hand, act, tab, layout]: a desktop's by mouse and by touch, and phones upright and sideways by touch.
const hands = [
  ['mouse', click, {}, 'design'],
  ['touch', tap, { touch: true }, 'design'],
  ...playingPhones.map(([what, size, layout]) => [`touch on ${what}`, tap, size, layout]),
];
for (const [hand, act, size, layout] of hands) {
  test(`whole games by ${hand}: the exchange taken and refused on one deal`, async () => {
    for (const exchange of [true, false]) {
      const tab = await s.tab(size);
      const start = await page_.open(tab.page, s.origin, `?seed=${seed}&test=1`);
      assert.equal(start.layout, layout);
      // The last case opened is the highest slot but the pick: with slot 12 picked, slot 22.
      const last = 22;
      const lastFace = faceOf(start, last);
      const end = await wholeGame(tab.page, act, 12, exchange, layout === 'design');
      const heldFace = exchange ? lastFace : faceOf(start, 12);
      assert.equal(end.player.name, golden.playerCaseName(heldFace), "the player's case after the exchange question");
      await noErrors(tab);
    }
  });
}

test('a double click or a double tap on a case is one click', async () => {
  const tab = await s.tab({ touch: true });
  await page_.open(tab.page, s.origin, `?seed=${seed}&test=1`);
  await page_.doubleClick(tab.page, 'Image5');
  let board = await read(tab.page);
  assert.deepEqual([board.state.ChoosingCase, board.state.PlayerSlot, board.state.OpenedCount], [false, 5, 0],
    'the double click picked case 5 and opened nothing');
  assert.equal(shownSlots(board).length, 21);
  await page_.doubleClick(tab.page, 'Image6');
  board = await read(tab.page);
  assert.equal(board.state.OpenedCount, 1, 'the double click opened one case');
  assert.equal(shownSlots(board).length, 20);
  // Two quick taps: one opening, and the page is not zoomed.
  await tap(tab.page, 'Image7');
  const { x, y } = await page_.centre(tab.page, 'Label7');
  await tab.page.touchscreen.tap(x, y);
  await page_.settled(tab.page);
  board = await read(tab.page);
  assert.equal(board.state.OpenedCount, 2, 'the double tap opened one case');
  assert.equal(await tab.page.evaluate(() => window.visualViewport.scale), 1, 'a double tap does not zoom');
  // With the bank due, a double click brings one question; after No, the case is open and no second
  // question follows.
  await click(tab.page, 'Image8');
  await page_.doubleClick(tab.page, 'Image9');
  assert.match((await dialogShown(tab.page)).dialog.text, new RegExp(`^${words.offerPrefix}`));
  await click(tab.page, 'MessageBoxNo');
  board = await dialogGone(tab.page);
  await page_.settled(tab.page);
  board = await read(tab.page);
  assert.equal(board.dialog, null, 'a second question came');
  assert.equal(board.state.OpenedCount, 4);
  await noErrors(tab);
});

// A game saved while the bank's question is up comes back in a fresh page with the question asked
// again, and both play on alike; a text that is no game is refused and changes nothing.
test("a saved game resumes in a fresh page, the bank's question with it", async () => {
  const tab = await s.tab();
  await page_.open(tab.page, s.origin, `?seed=${seed}&test=1`);
  for (const slot of [12, 1, 2, 3, 4]) await click(tab.page, `Image${slot}`);
  const asked = (await dialogShown(tab.page)).dialog;
  const saved = await tab.page.evaluate(() => window.valimboTest.saved());
  await click(tab.page, 'MessageBoxNo');
  const played = await dialogGone(tab.page);

  const other = await s.tab();
  const dealt = await page_.open(other.page, s.origin, '?seed=7&test=1');
  assert.match(await other.page.evaluate(() => window.valimboTest.resume('valimbo-game 1 contents=1')),
    /contents/);
  const refused = await read(other.page);
  assert.deepEqual([refused.cases, refused.state, refused.dialog], [dealt.cases, dealt.state, null]);

  assert.equal(await other.page.evaluate((text) => window.valimboTest.resume(text), saved), '');
  assert.deepEqual((await dialogShown(other.page)).dialog, asked);
  await click(other.page, 'MessageBoxNo');
  const resumed = await dialogGone(other.page);
  for (const part of ['cases', 'labels', 'entries', 'player', 'prompt', 'state', 'faces'])
    assert.deepEqual(resumed[part], played[part], part);
  await noErrors(tab);
  await noErrors(other);
});
