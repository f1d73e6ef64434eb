// A game survives a reload: the page keeps it in the browser's storage after every step and takes it
// up again where the player was, the waiting question included; a page whose storage is off or full
// plays on without being kept, and says so. (What it cannot take up, and what tabs and addresses do to
// each other's games: storage.test.js.)
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { test } from 'node:test';
import { click, dialogGone, open, read, settled, shownSlots, tap } from './support/board.js';
import { noErrors, playingPhones, session } from './support/fixture.js';
import * as golden from './support/golden.js';

const s = session();

// What the player sees and what the game is, but not where the focus or the speech is.
async function seen(page) {
  const { focused, announced, ...board } = await read(page);
  return { ...board, saved: await page.evaluate(() => window.valimboTest.saved()), address: page.url() };
}

const pending = (board) => /pending=(\w+)/.exec(board.saved)[1];

async function reloaded(page) {
  await page.reload({ waitUntil: 'load' });
  // The buttons are shown from the start whatever the game; the window is made and the game taken up
  // in one go.
  await page.waitForFunction(() => window.valimboTest && document.getElementById('Button1')?.checkVisibility(),
    { polling: 'raf' });
  await settled(page);
  return seen(page);
}

// A new tab (with nothing kept, as the fixture makes it), on a fresh deal of seed.
async function fresh(tab, seed) {
  await open(tab.page, s.origin, `?seed=${seed}&test=1`);
}

// The design's window by the mouse, and an upright phone by touch with a standing case picked, whose
// place on a phone's board is not a lying one's (a game turned sideways is the layout test's).
const [phone, phoneSize] = playingPhones[0];
const screens = [['a desktop', {}, click, 5], [phone, phoneSize, tap, 14]];
for (const [screen, size, press, pick] of screens) {
  test(`a reload takes the game up where it was on ${screen}: after the pick, openings, and either question`, async () => {
    const tab = await s.tab(size);
    const { page } = tab;
    await fresh(tab, 42);
    const stops = [];
    const same = async (what) => {
      const before = await seen(page);
      const after = await reloaded(page);
      assert.deepEqual(after, before, `reloaded ${what}`);
      stops.push(what);
      return after;
    };
    await press(page, `Image${pick}`);
    await same('after the pick');
    await press(page, 'Image1');
    await press(page, 'Image2');
    let board = await same('after two openings');
    // Opening on, the bank's offer declined, up to the exchange question.
    for (let step = 0; pending(board) !== 'exchange'; ++step) {
      assert.ok(step < 40, `no exchange question: ${board.saved}`);
      if (pending(board) === 'offer') {
        if (!stops.includes('with the offer open')) await same('with the offer open');
        await press(page, 'MessageBoxNo');
        await dialogGone(page);
      } else {
        await press(page, `Image${shownSlots(await read(page))[0]}`);
      }
      board = await seen(page);
    }
    assert.equal(pending(board), 'exchange', 'the exchange is asked');
    assert.ok(board.dialog, 'the exchange question is shown');
    board = await same('with the exchange question open');
    assert.deepEqual(stops.length, 4, `stops: ${stops}`);
    // Still answered as before the reload: declined, the clicked case opens.
    await press(page, 'MessageBoxNo');
    const answered = (await dialogGone(page)).state;
    assert.equal(answered.OpenedCount, board.state.OpenedCount + 1, 'the exchange declined, the case opens');

    // The next deal is the one that follows seed 42's without a reload (the native core's second deal),
    // and it is kept as it is dealt.
    const [seed, ...prizes] = execFileSync(process.env.VALIMBO_FIRST_DEAL, ['42', '2'], { encoding: 'utf8' })
      .trim().split('\n')[1].split(' ').map(Number);
    await press(page, 'Button1');
    const dealt = await seen(page);
    assert.deepEqual([dealt.state.ChoosingCase, dealt.state.OpenedCount], [true, 0]);
    assert.deepEqual([Number(new URL(dealt.address).searchParams.get('seed')), dealt.state.CaseContents],
      [seed, prizes], 'the next deal after reloads');
    assert.deepEqual(await reloaded(page), dealt, 'a new deal after a reload');
    await noErrors(tab);
  });
}

// Storage that is off throws at every call; full storage reads but takes nothing. The game plays on,
// and the page says once, until the next press, that it is not kept.
const refusals = [
  ['off', () => {
    const refuse = () => { throw new DOMException('The storage is off', 'SecurityError'); };
    for (const name of ['getItem', 'setItem', 'removeItem', 'clear', 'key']) Storage.prototype[name] = refuse;
    Object.defineProperty(window, 'localStorage', { get: refuse });
  }],
  ['full', () => {
    Storage.prototype.setItem = () => { throw new DOMException('The storage is full', 'QuotaExceededError'); };
  }],
];
for (const [what, refuse] of refusals) {
  test(`a page whose storage is ${what} plays without being kept, and says so`, async () => {
    const tab = await s.tab();
    const { page } = tab;
    await page.evaluateOnNewDocument(refuse);
    const board = await open(page, s.origin, '?seed=9&test=1');
    assert.equal(board.cases.filter(Boolean).length, 22, 'the page deals');
    const line = () => page.$eval('#storage-off', (e) => [e.getAttribute('role'), e.lang, e.textContent,
      e.checkVisibility()]).catch(() => null);
    assert.deepEqual(await line(), ['status', 'ru', golden.russian.pageStorageOff, true], 'the page says so');
    await click(page, 'Image6');
    assert.equal((await line())[3], false, 'until the next press');
    await click(page, 'Image1');
    const played = await read(page);
    assert.deepEqual([played.state.ChoosingCase, played.state.OpenedCount], [false, 1], 'the game plays');
    await click(page, 'Button1');
    assert.equal((await read(page)).state.ChoosingCase, true, 'and deals anew');
    assert.equal((await line())[3], false, 'said once');
    await noErrors(tab);
  });
}
