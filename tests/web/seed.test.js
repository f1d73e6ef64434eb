// Seeds in the page's address: ?seed=N deals what the desktop deals for --seed N (the faces as the
// real program names them, the prizes from the same core built natively), and a seed that is none
// is refused in the command line's words with no game dealt.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { test } from 'node:test';
import { open, read, settled } from './support/board.js';
import { noErrors, session } from './support/fixture.js';
import * as golden from './support/golden.js';

const s = session();
const seeds = ['0', '42', '4294967295'];
const desktop = process.env.VALIMBO_DESKTOP_GAME;

test('the same seed deals the same first game as the desktop', async () => {
  const desktopFaces = desktop
    ? execFileSync('bash', [process.env.VALIMBO_DESKTOP_FACES, desktop, golden.caption, ...seeds],
      { encoding: 'utf8' }).trim().split('\n').map((line) => line.split(' ').map(Number))
    : null;
  const tab = await s.tab();
  for (const [i, seed] of seeds.entries()) {
    const board = await open(tab.page, s.origin, `?seed=${seed}&test=1`);
    const prizes = execFileSync(process.env.VALIMBO_FIRST_DEAL, [seed], { encoding: 'utf8' }).trim().split(' ')
      .map(Number);
    assert.deepEqual(board.state.CaseContents, prizes, `the prizes of seed ${seed}, slot 1 first`);
    assert.deepEqual(board.cases.map((c) => Number(c.name)), board.faces, 'the cases are named by their faces');
    if (desktopFaces) assert.deepEqual(board.faces, desktopFaces[i], `the faces of seed ${seed}, slot 1 first`);
    console.log(`seed ${seed}: prizes ${prizes.join(' ')}; faces ${board.faces.join(' ')}`);
  }
  await noErrors(tab);
});

test('a seed that is none is refused in the command line\'s words, and nothing is dealt', async () => {
  const rule = '(a seed is a number from 0 to 4294967295)';
  const refusals = [
    ['abc', 'not a number'],
    ['-1', 'negative'],
    ['42x', 'characters after the number'],
    ['4294967296', 'out of range'],
    ['', 'empty'],
  ];
  const tab = await s.tab();
  for (const [seed, fault] of refusals) {
    await tab.page.goto(`${s.origin}/?seed=${encodeURIComponent(seed)}&test=1`, { waitUntil: 'load' });
    await tab.page.waitForSelector('#seed-error', { visible: true });
    await settled(tab.page);
    const [role, words] = await tab.page.$eval('#seed-error', (e) => [e.getAttribute('role'), e.textContent.trim()]);
    assert.equal(role, 'alert');
    assert.ok(words.includes(`'${seed}'`) && words.includes(`${fault} ${rule}`), `seed "${seed}": ${words}`);
    const board = await read(tab.page);
    assert.ok(board.cases.every((c) => c === null) && board.player === null, `seed "${seed}" dealt a game`);
  }
  // Refused seeds are the page's answer to its address, not errors of the page.
  await noErrors(tab);
});
