// The page as a static host serves it (build/web/site, no test hooks) under its Content-Security-Policy:
// the policy is strict, and no part of it is refused anything while a player meets a failed load and
// loads again, plays a whole game, opens About, has a game taken up after a reload, and opens an address
// whose seed is refused. A violation is
// heard from the page's first script on, in every document of the tab.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { dirname, join } from 'node:path';
import { test } from 'node:test';
import { click, dialogGone, dialogShown, open, read, shownSlots, tap } from './support/board.js';
import { noErrors, playingPhones, session, siteRoot } from './support/fixture.js';
import * as golden from './support/golden.js';
import { serve } from './support/server.js';

const s = session();
const served = join(dirname(siteRoot), 'site');

// Every violation of the tab's documents is a console error, which noErrors reports.
async function heard(tab) {
  await tab.page.evaluateOnNewDocument(() => {
    addEventListener('securitypolicyviolation', (event) => console.error(
      `Content-Security-Policy refused ${event.blockedURI || 'inline'} by ${event.violatedDirective}: ${event.sample}`));
  });
  return tab;
}

test('the served page states a strict policy before its first script', async () => {
  const page = await readFile(join(served, 'index.html'), 'utf8');
  const meta = page.match(/<meta http-equiv="Content-Security-Policy" content="([^"]+)">/);
  assert.ok(meta, 'the page states its policy');
  assert.ok(meta.index < page.indexOf('<script'), 'the policy comes before the first script');
  const policy = new Map(meta[1].split(';').map((directive) => {
    const [name, ...values] = directive.trim().split(/\s+/);
    return [name, values];
  }));
  const inline = (tag) => [...page.matchAll(new RegExp(`<${tag}\\b([^>]*)>`, 'g'))]
    .filter((found) => !/\ssrc=/.test(found[1])).length;
  const hashes = (name) => policy.get(name).filter((value) => /^'sha256-[A-Za-z0-9+/]+=*'$/.test(value)).length;
  assert.deepEqual([policy.get('default-src'), policy.get('object-src'), policy.get('base-uri')],
    [["'none'"], ["'none'"], ["'none'"]]);
  assert.ok(policy.get('script-src').includes("'wasm-unsafe-eval'"));
  assert.deepEqual([hashes('script-src'), hashes('style-src')], [inline('script'), inline('style')],
    'a hash for each inline script and style sheet');
  const loose = ["'unsafe-inline'", "'unsafe-eval'", "'unsafe-hashes'", '*', 'data:', 'blob:', 'http:', 'https:'];
  assert.deepEqual([...policy.values()].flat().filter((value) => loose.includes(value)), [],
    `nothing inline but by its hash, nothing from elsewhere: ${meta[1]}`);
  assert.doesNotMatch(page, /\sstyle="/, 'no style attribute in the markup');
});

// A control's size in CSS pixels.
const sizeOf = (page, id) => page.$eval(`#${id}`, (el) => [el.getBoundingClientRect().width, el.getBoundingClientRect().height]);

// On a desktop's window by the mouse, and on an upright phone by touch.
for (const [screen, size, press] of [['a desktop', {}, click], [...playingPhones[0].slice(0, 2), tap]]) {
  test(`the served page on ${screen}: a failed load, a whole game, About, a resume and a refused seed with no violation`, async (t) => {
    const server = await serve(served);
    t.after(() => server.stop());
    const tab = await heard(await s.tab(size));
    const { page } = tab;

    const asked = server.asked('/valimbo.wasm');
    const answer = server.hold('/valimbo.wasm');
    const going = page.goto(`${server.origin}/?seed=42`);
    await asked;
    answer.refuse(404);
    await going;
    await page.waitForFunction(() => document.getElementById('fault')?.checkVisibility());
    const [width, height] = await sizeOf(page, 'fault-reload');
    assert.ok(width >= 44 && height >= 44, `the button that loads again is ${width} x ${height}`);
    // The failed load's own reports, but not a refusal.
    assert.deepEqual(tab.errors.filter((error) => /Content.Security.Policy/i.test(error)), []);
    tab.errors.length = 0;
    answer.give();
    await Promise.all([page.waitForNavigation(), press === tap ? page.tap('#fault-reload') : page.click('#fault-reload')]);
    let board = await open(page, server.origin, '?seed=42');

    // A whole game: the first case picked, every other one opened, each offer and the exchange declined,
    // the game ended on the player's case.
    await press(page, 'Image1');
    for (const slot of shownSlots(await read(page))) {
      await press(page, `Image${slot}`);
      board = await read(page);
      if (board.dialog) {
        await press(page, 'MessageBoxNo');
        board = await dialogGone(page);
      }
      assert.equal(board.cases[slot - 1], null, `case ${slot} opened`);
    }
    await press(page, 'pl');
    assert.deepEqual((await dialogShown(page)).dialog.buttons, ['MessageBoxOk'], 'the winnings');
    await press(page, 'MessageBoxOk');
    assert.equal(shownSlots(await dialogGone(page)).length, 22, 'a fresh deal');

    await press(page, golden.controls.buttons[1]);
    await page.waitForSelector('#Form2', { visible: true });
    await press(page, '#Form2 #Label2');
    await page.waitForFunction(() => !document.getElementById('Form2')?.checkVisibility());

    // A game in progress, taken up after a reload.
    await press(page, 'Image3');
    await press(page, 'Image4');
    const playing = await read(page);
    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction(() => document.getElementById('pl')?.checkVisibility(), { polling: 'raf' });
    assert.deepEqual([(await read(page)).player, (await read(page)).cases], [playing.player, playing.cases],
      'the game after the reload');
    // And an address whose seed is refused.
    await page.goto(`${server.origin}/?seed=none`, { waitUntil: 'load' });
    await page.waitForFunction(() => document.getElementById('seed-error')?.checkVisibility());
    await noErrors(tab);
  });
}

// What the tests above would hear: a style the page did not bring is refused, and said.
test('a style the page did not bring is refused, and heard', async () => {
  const tab = await heard(await s.tab());
  await open(tab.page, s.origin, '?seed=5');
  const applied = await tab.page.evaluate(async () => {
    const sheet = document.createElement('style');
    sheet.textContent = 'body { visibility: hidden; }';
    document.head.append(sheet);
    await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
    return getComputedStyle(document.body).visibility;
  });
  assert.equal(applied, 'visible', 'the style was applied');
  await tab.page.close();
  assert.ok(tab.errors.some((error) => /Content-Security-Policy refused inline by style-src/.test(error)),
    `heard: ${tab.errors}`);
});
