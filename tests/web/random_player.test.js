// A seeded random player in the page: clicks, taps, double clicks and keys on the board, the three
// buttons (Exit too, and the way back), the questions answered by mouse, touch and keys, the About
// window opened and closed, and clicks behind whatever is modal. After every event the board is
// judged by the game's rules (board_check) and by what the page must show. Bounded by events, not by
// time; its seed is printed, and VALIMBO_SEED=<seed> replays it or plays another (VALIMBO_EVENTS sets
// how many events). It plays on a desktop's touch screen, and by the same hands on a phone upright and
// sideways.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { browserName } from './support/browser.js';
import { click, doubleClick, key, open, read, settled, tap } from './support/board.js';
import { noErrors, playingPhones, session } from './support/fixture.js';
import * as golden from './support/golden.js';
import { boardLine, dealtBetween, rulesChecker } from './support/rules.js';

const s = session();
const seed = Number(process.env.VALIMBO_SEED ?? 20261225);
const events = Number(process.env.VALIMBO_EVENTS ?? 500);
const words = golden.russian;

// A small generator of our own (mulberry32), since Math.random takes no seed: a seed replays the same
// run in a browser. Two browsers play the same run until they part where the browsers do: a Tab into a
// page whose focus went out to the browser goes on from the control it left in Firefox, from the page's
// first control in Chromium.
function generator(state) {
  let t = state >>> 0;
  const next = () => {
    t = (t + 0x6d2b79f5) >>> 0;
    let r = Math.imul(t ^ (t >>> 15), 1 | t);
    r ^= r + Math.imul(r ^ (r >>> 7), 61 | r);
    return ((r ^ (r >>> 14)) >>> 0) / 2 ** 32;
  };
  return { below: (n) => Math.floor(next() * n), pick: (items) => items[Math.floor(next() * items.length)] };
}

// The point at a control's centre, unless something modal covers it there.
const uncovered = (page, id) => page.evaluate((id) => {
  const el = [...document.querySelectorAll(`#${id}`)].find((e) => !e.parentElement?.closest('#Form2'));
  if (!el || !el.checkVisibility()) return null;
  const r = el.getBoundingClientRect();
  const [x, y] = [r.left + r.width / 2, r.top + r.height / 2];
  return document.elementFromPoint(x, y)?.closest('#MessageBox, #Form2') ? null : [x, y];
}, id);

const keys = ['Tab', 'Shift+Tab', 'ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'Home', 'End', 'Space',
  'Enter', 'Escape'];

// One event chosen for what the page shows; returns its description.
async function play(page, random, board) {
  const caseIds = [...board.cases.flatMap((c, i) => (c ? [`Image${i + 1}`] : [])), ...(board.player ? ['pl'] : [])];
  if (board.dialog) {
    // The bank is mostly declined, so that games run on to the exchange.
    const yes = random.pick(['MessageBoxYes', 'Enter']);
    const answer = board.dialog.caption === words.offerCaption
      ? random.pick(['MessageBoxNo', 'MessageBoxNo', 'MessageBoxNo', 'Escape', 'Escape', 'Tab', 'behind', yes])
      : random.pick([...board.dialog.buttons, 'Enter', 'Escape', 'Tab', 'behind']);
    if (answer === 'behind') {
      const at = await uncovered(page, random.pick(caseIds.length ? caseIds : ['Button1']));
      if (at) {
        await page.mouse.click(...at);
        await settled(page);
        return 'a click behind the message box';
      }
      return play(page, random, { ...board, dialog: { ...board.dialog, buttons: board.dialog.buttons } });
    }
    if (keys.includes(answer)) {
      await key(page, answer);
      return `key ${answer} in the message box`;
    }
    const hand = random.pick(['click', 'tap']);
    await (hand === 'tap' ? tap : click)(page, answer);
    return `${hand} ${answer}`;
  }
  if (board.about) {
    const act = random.pick(['Label2', 'Label2', 'Escape', 'Enter', 'behind']);
    if (act === 'Label2') {
      await click(page, '#Form2 #Label2');
      await page.waitForFunction(() => !document.getElementById('Form2')?.checkVisibility());
      await settled(page);
      return 'close the About window';
    }
    if (act === 'behind') {
      // A case beside the window where one shows (on a phone the window covers most of the board),
      // else the screen's corner.
      const at = (await uncovered(page, random.pick(caseIds.length ? caseIds : ['Button1']))) ?? [1, 1];
      await page.mouse.click(...at);
      await settled(page);
      return 'a click behind the About window';
    }
    // Escape closes it, and Enter on "[X]", which has the focus as it opens and keeps it.
    await key(page, act);
    await page.waitForFunction(() => !document.getElementById('Form2')?.checkVisibility());
    return `close the About window by ${act}`;
  }
  if (ended(board)) {
    // The game was ended by Exit: "New game" is the way back, by the mouse, by touch or by keys.
    const act = random.pick(['click', 'tap', 'Enter', 'Space', 'Tab', 'Shift+Tab']);
    if (act === 'click' || act === 'tap') await (act === 'tap' ? tap : click)(page, 'Button1');
    else await key(page, act);
    return `${act} after Exit`;
  }
  const roll = random.below(100);
  // Mostly the board, so that games run on to the exchange; the buttons now and then.
  if (roll < 60 && caseIds.length) {
    const id = random.pick(caseIds);
    const hand = random.pick(['click', 'tap', 'double click']);
    await { click, tap, 'double click': doubleClick }[hand](page, id);
    return `${hand} ${id}`;
  }
  if (roll < 96) {
    const name = random.pick(keys);
    await key(page, name);
    return `key ${name} on ${board.focused || 'the page'}`;
  }
  const button = random.pick(['Button1', 'Button1', 'Button2', 'Button2', 'Button3']);
  await click(page, button);
  return `click ${button}`;
}

// After Exit the board is cleared but for "New game".
const ended = (board) => board.cases.every((c) => c === null) && !board.player && board.entries.every((e) => e === null);

// What the page shows that the rules of the board do not cover, or "".
function pageViolation(before, after, what) {
  if (ended(after)) {
    const [newGame, ...others] = after.buttons;
    if (newGame?.text !== 'New game' || others.some(Boolean)) return 'after Exit the way back is not "New game" alone';
    // Shift+Tab from the one button left goes on to the browser's controls; the focus stays out of the
    // page until Tab or a press brings it back.
    const out = after.focused === '' && (what === 'Shift+Tab after Exit' || before.focused === '');
    if (after.focused !== 'Button1' && !out) return `after Exit the focus is on "${after.focused}"`;
    return '';
  }
  if (after.dialog) {
    const { caption, text, buttons } = after.dialog;
    const opened = after.state.OpenedCount;
    if (!after.dialog.focusInside) return 'the focus left the message box';
    if (caption === words.offerCaption) {
      if (!(opened > 0 && opened % 3 === 0 && opened < 21)) return `the bank called with ${opened} open`;
      if (!text.startsWith(words.offerPrefix) || buttons.join() !== 'MessageBoxYes,MessageBoxNo') return `offer: ${text}`;
    } else if (caption === words.exchangeCaption) {
      if (opened !== 20) return `the exchange asked with ${opened} open`;
    } else if (caption === words.winningsCaption) {
      if (!text.startsWith(words.winningsPrefix) || buttons.join() !== 'MessageBoxOk') return `winnings: ${text}`;
    } else {
      return `a message box "${caption}"`;
    }
  }
  if (before?.dialog && after.dialog && before.dialog.text === after.dialog.text &&
      JSON.stringify(before.state) !== JSON.stringify(after.state)) {
    return 'the game moved behind an open message box';
  }
  if (before?.about && after.about && JSON.stringify(before.state) !== JSON.stringify(after.state)) {
    return 'the game moved behind the About window';
  }
  if (before?.about && !after.about && !/close the About/.test(what)) return 'the About window closed by itself';
  const misnamed = after.cases.findIndex((c, i) => c && Number(c.name) !== after.faces[i]);
  if (misnamed >= 0) return `case ${misnamed + 1} is named ${after.cases[misnamed].name}, dealt ${after.faces[misnamed]}`;
  return '';
}

// A desktop's window touched and clicked, and each phone that plays whole games, for a share of the
// events (a phone's board is the same game in other boxes).
const screens = [['a touch screen', { touch: true }, events],
  ...playingPhones.map(([what, size]) => [what, size, Math.ceil(events / 5)])];
for (const [screen, size, count] of screens) {
  test(`a random player in ${browserName} on ${screen}: ${count} events from seed ${seed}`, async () => {
    console.log(`random player on ${screen}: seed ${seed}, ${count} events; replay with VALIMBO_SEED=${seed}`);
    const random = generator(seed);
    const tab = await s.tab(size);
    const { page } = tab;
    const checker = rulesChecker();
    const history = [];
    const seen = { [words.offerCaption]: 0, [words.exchangeCaption]: 0, [words.winningsCaption]: 0, deals: 0, exits: 0 };
    try {
      let board = await open(page, s.origin, `?seed=${seed}&test=1`);
      assert.equal(await checker.check(boardLine(board, true)), 'ok', 'the first deal');
      for (let event = 1; event <= count; ++event) {
        const what = await play(page, random, board);
        history.push(what);
        if (process.env.VALIMBO_TRACE) console.log(event, what);
        // A question that the event brings is up once the event is handled (settled).
        const after = await read(page);
        // An ended game has no board to judge; the next deal is judged as a deal.
        const judged = ended(after) ? 'ok' : await checker.check(boardLine(after, dealtBetween(board, after)));
        const problem = [judged, pageViolation(board, after, what)].filter((p) => p && p !== 'ok').join('; ');
        assert.equal(problem, '', `event ${event} (${what}) of seed ${seed}; the last events: ${history.slice(-8).join(', ')}`);
        if (after.dialog && after.dialog.text !== board.dialog?.text) ++seen[after.dialog.caption];
        if (dealtBetween(board, after) && !ended(board)) ++seen.deals;
        if (ended(after) && !ended(board)) ++seen.exits;
        board = after;
      }
      console.log(`played: ${seen.deals} deals, ${seen.exits} exits, ${seen[words.offerCaption]} offers, ` +
        `${seen[words.exchangeCaption]} exchange questions, ${seen[words.winningsCaption]} winnings`);
    } finally {
      await checker.close();
    }
    await noErrors(tab);
  });
}
