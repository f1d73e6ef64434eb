// The board checker that the browser players lean on: it passes a board that follows the rules and
// names what is wrong with one that does not.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { test } from 'node:test';
import * as golden from './support/golden.js';
import { boardLine, rulesChecker } from './support/rules.js';

const contents = execFileSync(process.env.VALIMBO_FIRST_DEAL, ['42'], { encoding: 'utf8' }).trim().split(' ')
  .map(Number);
const faces = Array.from({ length: 22 }, (_, i) => ((5 * (i + 1)) % 23));
const prize = (k) => ({ text: golden.russian.prizes[k - 1] });

// A dealt board, as the page shows it.
function dealt() {
  return {
    state: { CaseContents: [...contents], PlayerSlot: 0, ChoosingCase: true, OpenedCount: 0 },
    faces,
    cases: faces.map((f) => ({ name: String(f) })),
    labels: Array(22).fill(null),
    entries: golden.russian.prizes.map((text) => ({ text })),
    player: null,
    prompt: { text: golden.russian.pickPrompt },
  };
}

// The same board after picking `pick` and opening `open`.
function played(pick, open) {
  const board = dealt();
  Object.assign(board.state, { PlayerSlot: pick, ChoosingCase: false, OpenedCount: open.length });
  board.cases[pick - 1] = null;
  board.player = { name: golden.playerCaseName(faces[pick - 1]) };
  board.prompt = null;
  for (const slot of open) {
    const k = board.state.CaseContents[slot - 1];
    board.state.CaseContents[slot - 1] = 0;
    board.cases[slot - 1] = null;
    board.labels[slot - 1] = prize(k);
    board.entries[k - 1] = null;
  }
  return board;
}

test('the checker passes boards that follow the rules and names each fault', async () => {
  const cases = [
    ['a deal', dealt, true, 'ok'],
    ['the pick', () => played(3, []), false, 'ok'],
    ['an opening', () => played(3, [5]), false, 'ok'],
    ['a case hidden on a deal', () => Object.assign(dealt(), { cases: [null, ...dealt().cases.slice(1)] }), true,
      'case picture 1 is hidden'],
    ["the player's case with another face", () => Object.assign(played(3, []), { player: { name: String(faces[0]) } }),
      false, /the player's case shows face/],
    ['an opened case showing another prize', () => {
      const board = played(3, [5]);
      board.labels[4] = prize(contents[0]);
      return board;
    }, false, /opened cases do not show the prizes|not the prize its case held/],
    ['an opened prize left on the board', () => {
      const board = played(3, [5]);
      board.entries[contents[4] - 1] = prize(contents[4]);
      return board;
    }, false, /board entry \d+ is shown/],
  ];
  for (const [what, make, isDeal, expected] of cases) {
    // Each fault is judged after the deal and the events that lead to it, as a player meets it.
    const checker = rulesChecker();
    try {
      assert.equal(await checker.check(boardLine(dealt(), true)), 'ok', 'the deal before it');
      if (!isDeal && what !== 'the pick') assert.equal(await checker.check(boardLine(played(3, []), false)), 'ok');
      const answer = await checker.check(boardLine(make(), isDeal));
      if (expected instanceof RegExp) assert.match(answer, expected, what);
      else assert.equal(answer, expected, what);
    } finally {
      await checker.close();
    }
  }
});

test('the checker refuses a line that is no board, and a first board that is no deal', async () => {
  const checker = rulesChecker();
  try {
    assert.match(await checker.check('1 2 3'), /a line that is no board/);
    assert.equal(await checker.check(boardLine(played(3, []), false)), 'the first board must be a deal');
  } finally {
    await checker.close();
  }
});
