// What the page keeps of its games, as a player meets it across addresses and tabs: a friend's link
// plays its deal and leaves the game in progress kept; tabs on two deals each keep their own; a tab on
// the same deal that is behind (another tab moved the game on, or it comes back from the back-forward
// cache) takes up the newer state before it acts; a game ended by Exit or by taking the winnings is
// offered no more, and a reload shows what the end showed; a record that is none of this page's gives
// a fresh deal in silence and leaves every other deal's record as it was.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { centre, click, read, settled, shownSlots, tap } from './support/board.js';
import { noErrors, playingPhones, session } from './support/fixture.js';

const s = session();

// The record of a deal, and the seed of the game in progress, as the page keeps them.
const dealKey = (seed) => `valimbo-game / ${seed}`;
const playingKey = 'valimbo-game /';

// What a tab shows of its game and the game itself, but not where the focus or the speech is.
async function seen(page) {
  const { focused, announced, ...board } = await read(page);
  return { ...board, saved: await page.evaluate(() => window.valimboTest.saved()),
    seed: new URL(page.url()).searchParams.get('seed') };
}

// Waits through any load of the page for its game to be shown and to be what want says. The tab is
// brought to the front first: a tab behind the others paints no frames.
async function shown(page, want = () => true) {
  await page.bringToFront();
  for (;;) {
    try {
      await page.waitForFunction(() => window.valimboTest && document.getElementById('Button1')?.checkVisibility(),
        { polling: 'raf' });
      await settled(page);
      const now = await seen(page);
      if (want(now)) return now;
      // Not yet: until the game changes (the page loaded again, a move taken up).
      await page.waitForFunction((before) => window.valimboTest?.saved() !== before, { polling: 'raf' }, now.saved);
    } catch (error) {
      // The page went on to load itself again while it was read: read the new one.
      if (!/context|detached|navigat|Target closed|Protocol error|no such/i.test(error.message)) throw error;
    }
  }
}

async function visit(page, query) {
  await page.bringToFront();
  await page.goto(`${s.origin}/${query}`, { waitUntil: 'load' });
  return shown(page);
}

async function reloaded(page) {
  await page.bringToFront();
  await page.reload({ waitUntil: 'load' });
  return shown(page);
}

const kept = (page, key) => page.evaluate((name) => localStorage.getItem(name), key);
const pending = (board) => /pending=(\w+)/.exec(board.saved)[1];

// One move of a player who declines every offer and the exchange: the pick, an opening, an answer.
async function move(page, press) {
  await page.bringToFront();
  const board = await seen(page);
  const waiting = pending(board);
  if (waiting === 'none') {
    // The player's own case opens last.
    const slot = shownSlots(board)[0];
    await press(page, slot ? `Image${slot}` : 'pl');
  } else {
    await press(page, waiting === 'winnings' ? 'MessageBoxOk' : 'MessageBoxNo');
  }
  return seen(page);
}

async function moves(page, press, count) {
  let board = null;
  for (let n = 0; n < count; ++n) board = await move(page, press);
  return board;
}

// A press that the page may answer by loading itself again (a tab behind another's): not waited for.
async function pressOnly(page, id, press) {
  await page.bringToFront();
  const { x, y } = await centre(page, id);
  await (press === tap ? page.touchscreen.tap(x, y) : page.mouse.click(x, y));
}

const fresh = (board) => board.state.ChoosingCase && board.state.OpenedCount === 0 && !board.dialog;

const scenarios = {
  // Three openings, then a friend's link in a new tab, played and closed: the first tab's reload,
  // a new tab at the bare address and one at the game's own address all take the game up.
  async "a friend's link"({ size, press }) {
    const first = await s.tab(size);
    await visit(first.page, '?seed=42&test=1');
    const game = await moves(first.page, press, 4);
    const friend = await s.tab({ ...size, shared: true });
    assert.ok(fresh(await visit(friend.page, '?seed=12345&test=1')), "the friend's deal, fresh");
    const friends = await moves(friend.page, press, 2);
    await noErrors(friend);
    assert.deepEqual(await reloaded(first.page), game, 'the first tab reloaded');
    const later = await s.tab({ ...size, shared: true });
    assert.deepEqual(await visit(later.page, '?test=1'), game, 'the bare address, which then names the deal');
    assert.deepEqual((await visit(later.page, '?seed=12345&test=1')).saved, friends.saved, "the friend's deal's address");
    await noErrors(later);
    await noErrors(first);
  },

  // Each tab plays on its own deal, in turns, and each reload finds its own.
  async 'two tabs on two deals'({ size, press }) {
    const one = await s.tab(size);
    const two = await s.tab({ ...size, shared: true });
    await visit(one.page, '?seed=100&test=1');
    await visit(two.page, '?seed=200&test=1');
    await moves(one.page, press, 2);
    await moves(two.page, press, 3);
    const ones = await moves(one.page, press, 2);
    const twos = await seen(two.page);
    assert.deepEqual(await reloaded(two.page), twos, 'the second tab');
    assert.deepEqual(await reloaded(one.page), ones, 'the first tab');
    await noErrors(one);
    await noErrors(two);
  },

  // Two tabs on one deal: the one that did not move takes up the other's move as it is kept, and one
  // that missed the news (as a frozen tab would) takes it up at its next press instead of acting on it.
  async 'two tabs on one deal'({ size, press }) {
    const one = await s.tab(size);
    await visit(one.page, '?seed=300&test=1');
    await moves(one.page, press, 2);
    const two = await s.tab({ ...size, shared: true });
    assert.deepEqual((await visit(two.page, '?seed=300&test=1')).saved, (await seen(one.page)).saved,
      'the second tab takes up the game');
    const moved = await moves(one.page, press, 2);
    assert.equal((await shown(two.page, (now) => now.saved === moved.saved)).saved, moved.saved,
      'the second tab takes up the first one\'s moves');

    // Deaf to the storage's news from now on, and to being shown again (as the page sees it).
    await two.page.evaluateOnNewDocument(() => {
      addEventListener('storage', (e) => e.stopImmediatePropagation(), true);
      Object.defineProperty(document, 'hidden', { get: () => true });
    });
    await reloaded(two.page);
    const newer = await moves(one.page, press, 2);
    await two.page.bringToFront();
    await two.page.waitForFunction(([key, end]) => localStorage.getItem(key)?.endsWith(end), { polling: 'raf' },
      [dealKey(300), ` 300 ${newer.saved}`]);
    assert.notEqual((await seen(two.page)).saved, newer.saved, 'the second tab heard nothing');
    const slot = shownSlots(await read(two.page))[0];
    await pressOnly(two.page, `Image${slot}`, press);
    const caught = await shown(two.page, (now) => now.saved === newer.saved);
    assert.equal(caught.state.OpenedCount, newer.state.OpenedCount, 'the press behind was not acted on');
    assert.equal(await kept(one.page, dealKey(300)), await kept(two.page, dealKey(300)));
    assert.ok((await kept(one.page, dealKey(300))).endsWith(` 300 ${newer.saved}`), 'the newest state is kept');
    // And it plays on from there; now the first tab takes that up.
    const after = await move(two.page, press);
    assert.equal(after.state.OpenedCount, newer.state.OpenedCount + 1);
    assert.equal((await shown(one.page, (now) => now.saved === after.saved)).saved, after.saved);
    await noErrors(one);
    await noErrors(two);
  },

  // A tab left for another page while a second tab played on; back, from the back-forward cache
  // where the browser keeps it, it shows the second tab's game before it takes a press.
  async 'back-forward cache'({ size, press }) {
    const one = await s.tab(size);
    await one.page.evaluateOnNewDocument(() => addEventListener('pageshow', (event) => {
      if (event.persisted) sessionStorage.setItem('valimbo-restored', '1');
    }));
    await visit(one.page, '?seed=400&test=1');
    await moves(one.page, press, 4);
    await one.page.goto('about:blank', { waitUntil: 'load' });
    const two = await s.tab({ ...size, shared: true });
    await visit(two.page, '?seed=400&test=1');
    const moved = await moves(two.page, press, 1);
    await one.page.goBack({ waitUntil: 'load' });
    const back = await shown(one.page, (now) => now.saved === moved.saved);
    assert.equal(back.state.OpenedCount, moved.state.OpenedCount, 'the tab back shows the newer game');
    assert.ok(await one.page.evaluate(() => sessionStorage.getItem('valimbo-restored') === '1'),
      'the page came back from the back-forward cache');
    // Firefox asks for the host's icon as the page is left, and leaving cuts the request short.
    one.errors.splice(0, Infinity, ...one.errors.filter((error) => !/^request failed: .*\/favicon\.ico$/.test(error)));
    await noErrors(one);
    await noErrors(two);
  },

  // Exit leaves "New game" alone: a reload shows just that, the bare address deals anew, and "New
  // game" deals the deal after the one ended.
  async 'Exit, then a reload'({ size, press }) {
    const tab = await s.tab(size);
    await visit(tab.page, '?seed=500&test=1');
    await moves(tab.page, press, 3);
    await press(tab.page, 'Button3');
    // What the page shows, not the game behind it, which a page ended by Exit no longer plays.
    const view = ({ state, faces, saved, ...shownNow }) => shownNow;
    const ended = view(await seen(tab.page));
    assert.ok(ended.buttons[0] && !ended.buttons[1] && !ended.buttons[2] && ended.cases.every((c) => !c),
      'Exit leaves "New game" alone');
    assert.deepEqual(view(await reloaded(tab.page)), ended, 'a reload shows what Exit showed');
    const other = await s.tab({ ...size, shared: true });
    const bare = await visit(other.page, '?test=1');
    assert.ok(fresh(bare) && bare.seed !== '500', 'the bare address offers the ended game no more');
    await noErrors(other);
    await press(tab.page, 'Button1');
    const next = await seen(tab.page);
    assert.ok(fresh(next) && next.seed !== '500', 'New game deals the next deal');
    assert.deepEqual(await reloaded(tab.page), next, 'and a reload takes that up');
    await noErrors(tab);
  },

  // The winnings taken, the next deal is on the board: a reload takes that deal up, fresh; the won
  // deal's address deals it anew.
  async 'the winnings, then a reload'({ size, press }) {
    const tab = await s.tab(size);
    await visit(tab.page, '?seed=600&test=1');
    let board = await seen(tab.page);
    for (let step = 0; board.seed === '600'; ++step) {
      assert.ok(step < 60, `no end: ${board.saved}`);
      board = await move(tab.page, press);
    }
    assert.ok(fresh(board), 'the next deal after the winnings');
    assert.deepEqual(await reloaded(tab.page), board, 'a reload');
    assert.equal(await kept(tab.page, dealKey(600)), null, 'the won deal is kept no more');
    const other = await s.tab({ ...size, shared: true });
    assert.ok(fresh(await visit(other.page, '?seed=600&test=1')), "the won deal's address deals it anew");
    await noErrors(other);
    await noErrors(tab);
  },

  // Records that are none of this page's, under the key of deal 7 (and named as the game in
  // progress), beside a good one of deal 9: each gives a fresh deal 7, says nothing, and deal 9's
  // record stays as it was and is taken up.
  async 'a damaged record beside a good one'({ size, press }) {
    const tab = await s.tab(size);
    await visit(tab.page, '?seed=7&test=1');
    await moves(tab.page, press, 2);
    const seven = await kept(tab.page, dealKey(7));
    assert.match(seven, /^valimbo-page 2 \S+ \d+ 7 valimbo-game \d+ /, 'the form of a record');
    await visit(tab.page, '?seed=9&test=1');
    const nine = await moves(tab.page, press, 3);
    const record = await kept(tab.page, dealKey(9));
    const cases = [
      ['cut short', seven.slice(0, seven.length - 9)],
      ['cut before its state', seven.replace(/ valimbo-game .*/, '')],
      ['of another build', seven.replace(/^valimbo-page 2 \S+/, 'valimbo-page 2 0.0.0-older')],
      ['of a future form', seven.replace(/^valimbo-page 2/, 'valimbo-page 3')],
      ['of the form before', seven.replace(/^valimbo-page 2 (\S+) \d+/, 'valimbo-page $1')],
      ['for a deal that no longer reads', seven.replace(/contents=\d+/, 'contents=99')],
      ['of an older saved form', seven.replace(/valimbo-game \d+/, 'valimbo-game 0')],
      ["of deal 9, under 7's key", record],
      ['of another program', '{"game":"something else"}'],
      ['no text', '\u0000\uffff'],
    ];
    for (const [what, text] of cases) {
      await tab.page.evaluate(([key, value, index]) => {
        localStorage.setItem(key, value);
        localStorage.setItem(index, '7');
      }, [dealKey(7), text, playingKey]);
      // The bare address first: deal 7's key is left as it is there.
      for (const query of ['?test=1', '?seed=7&test=1']) {
        const board = await visit(tab.page, query);
        assert.ok(fresh(board), `a record ${what}, at ${query}: a fresh deal`);
        assert.equal(board.cases.filter(Boolean).length, 22, `a record ${what}: the whole board`);
        assert.equal(await tab.page.$eval('#seed-error', (e) => e.hidden), true, `a record ${what}: no complaint`);
        assert.equal(await kept(tab.page, dealKey(9)), record, `a record ${what}: deal 9's as it was`);
      }
    }
    assert.deepEqual(await visit(tab.page, '?seed=9&test=1'), nine, 'deal 9 taken up');
    await noErrors(tab);
  },
};

// The design's window by the mouse, an upright phone by touch.
const [phone, phoneSize] = playingPhones[0];
for (const [screen, size, press] of [['a desktop', {}, click], [phone, phoneSize, tap]]) {
  for (const [name, scenario] of Object.entries(scenarios)) {
    test(`${name}, on ${screen}`, () => scenario({ size, press }));
  }
}
