// Seeds in the page's address: ?seed=N deals what the desktop deals for --seed N (the faces as the
// real program names them, the prizes from the same core built natively), the address names each
// deal as it is dealt, and a seed that is none is refused in the page's words with no game dealt.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { test } from 'node:test';
import { centre, click, open, read, settled } from './support/board.js';
import { launch, openTab } from './support/browser.js';
import { noErrors, playingPhones, session } from './support/fixture.js';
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

test('the address names each deal, and opened elsewhere deals the same games one after another', async () => {
  // The native core's deals from seed 42, one after another: each line the deal's seed, then its prizes.
  const deals = execFileSync(process.env.VALIMBO_FIRST_DEAL, ['42', '4'], { encoding: 'utf8' }).trim().split('\n')
    .map((line) => line.split(' ').map(Number));
  const addressed = async (page) => {
    const address = new URL(page.url());
    return [Number(address.searchParams.get('seed')), address.searchParams.get('test')];
  };
  const tab = await s.tab();
  const { page } = tab;
  const board = await open(page, s.origin, '?seed=42&test=1');
  const history = await page.evaluate(() => history.length);
  const played = [];
  for (const [i, [seed, ...prizes]] of deals.entries()) {
    if (i > 0) await click(page, 'Button1');
    const now = i > 0 ? await read(page) : board;
    assert.deepEqual(await addressed(page), [seed, '1'], `deal ${i + 1}: the address names its seed`);
    assert.deepEqual(now.state.CaseContents, prizes, `deal ${i + 1}: the prizes the native core deals`);
    played.push([page.url(), now.faces, now.state.CaseContents]);
  }
  assert.equal(await page.evaluate(() => history.length), history, 'a new entry in the history per deal');
  await noErrors(tab);

  // The address copied into a fresh browser, on a phone, deals the same faces and prizes.
  const [url, faces, prizes] = played[2];
  const elsewhere = await launch();
  try {
    const other = await openTab(elsewhere.browser, playingPhones[0][1]);
    const address = new URL(url);
    const shared = await open(other.page, address.origin, address.search);
    assert.deepEqual([shared.faces, shared.state.CaseContents], [faces, prizes], 'the shared deal');
    await noErrors(other);
  } finally {
    await elsewhere.close();
  }
});

// On a desktop's window, and on an upright phone, where the link is tapped.
for (const [screen, size, follow] of [['a desktop', {}, 'click'], [...playingPhones[0].slice(0, 2), 'tap']]) {
  test(`a seed that is none is refused on ${screen} in the page's words with a way to a random game, and nothing is dealt`, async () => {
    const refusals = ['abc', '-1', '42x', '4294967296', ''];
    const tab = await s.tab(size);
    const asked = [...refusals.map((seed) => [`seed=${encodeURIComponent(seed)}`, seed]), ['seed=1&seed=2', null]];
    for (const [query, seed] of asked) {
      // Refused as the native core refuses it, in the page's own words and language (the tests'
      // browsers ask for Russian), which are no command line's.
      if (seed !== null) {
        const refused = spawnSync(process.env.VALIMBO_FIRST_DEAL, [seed], { encoding: 'utf8' });
        assert.equal(refused.status, 2, `first_deal took "${seed}"`);
      }
      const complaint = seed === null ? golden.russian.pageSeedTwice : golden.russian.pageSeedRefused.replace('%1', seed);
      await tab.page.goto(`${s.origin}/?${query}&test=1`, { waitUntil: 'load' });
      await tab.page.waitForSelector('#seed-error', { visible: true });
      await settled(tab.page);
      const [role, lang, words, link] = await tab.page.$eval('#seed-error', (e) => [e.getAttribute('role'), e.lang,
        e.querySelector('#seed-error-text').textContent.trim(), e.querySelector('a')?.textContent.trim()]);
      assert.deepEqual([role, lang, words, link], ['alert', 'ru', complaint, golden.russian.newGame], `?${query}`);
      const board = await read(tab.page);
      assert.ok(board.cases.every((c) => c === null) && board.player === null, `?${query} dealt a game`);
    }
    // The link is a target for a thumb.
    const box = await (await tab.page.$('#seed-error-new')).boundingBox();
    assert.ok(box.width >= 44 && box.height >= 44, `the link is ${box.width} x ${box.height} CSS px`);
    // The link leads to a game of a random seed, which the address then names.
    const { x, y } = await centre(tab.page, '#seed-error-new');
    await (follow === 'tap' ? tab.page.touchscreen.tap(x, y) : tab.page.mouse.click(x, y));
    await tab.page.waitForFunction(() => document.getElementById('Image1')?.checkVisibility(), { polling: 'raf' });
    await settled(tab.page);
    const dealt = await read(tab.page);
    assert.equal(dealt.cases.filter(Boolean).length, 22, 'the link deals a game');
    assert.match(new URL(tab.page.url()).searchParams.get('seed') ?? '', /^\d+$/, 'the address names the deal');
    // Refused seeds are the page's answer to its address, not errors of the page.
    await noErrors(tab);
  });
}

