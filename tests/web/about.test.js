// The About window in the page: its place over the board and its controls' boxes, the links'
// addresses and targets (the web site in a new tab that goes nowhere from here, the page staying),
// "[X]" closing it with the game as it was, Escape and Enter doing nothing, and the panel's bevels in the
// table's colours.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { assertBox, click, key, open, read, settled } from './support/board.js';
import { noErrors, session } from './support/fixture.js';
import * as golden from './support/golden.js';

const s = session();

// The About window's controls, each box within the window in logical pixels.
const aboutNow = (page) => page.evaluate((boardWidth) => {
  const form = document.getElementById('Form2');
  if (!form || form.hidden || !form.checkVisibility()) return null;
  const board = document.getElementById('Form1').getBoundingClientRect();
  const scale = board.width / boardWidth;
  const r = form.getBoundingClientRect();
  const boxes = {};
  for (const id of ['Label2', 'Label3', 'ZavriURLLabel1', 'Label4', 'ZavriURLLabel2', 'Label5', 'Image1', 'Label1']) {
    const c = form.querySelector(`#${id}`)?.getBoundingClientRect();
    boxes[id] = c ? [(c.left - r.left) / scale, (c.top - r.top) / scale, c.width / scale, c.height / scale] : null;
  }
  const link = (id) => {
    const a = form.querySelector(`#${id}`);
    return { tag: a.tagName, href: a.getAttribute('href'), target: a.target, rel: a.rel.split(/\s+/) };
  };
  return {
    role: form.getAttribute('role'),
    modal: form.getAttribute('aria-modal'),
    box: [(r.left - board.left) / scale, (r.top - board.top) / scale, r.width / scale, r.height / scale],
    boxes,
    close: form.querySelector('#Label2').textContent.trim(),
    web: link('ZavriURLLabel1'),
    mail: link('ZavriURLLabel2'),
    focusInside: form.contains(document.activeElement),
    // The panel's bevels, outer edge first: each inset shadow's colour as [red, green, blue].
    bevels: [...getComputedStyle(form.querySelector('#Panel1')).boxShadow.matchAll(/rgba?\(([^)]*)\)/g)]
      .map((colour) => colour[1].split(',').slice(0, 3).map(Number)),
  };
}, golden.board.width);

test('About: placed over the board, its boxes, links and close, twice one after the other', async () => {
  const tab = await s.tab();
  const { page } = tab;
  const before = await open(page, s.origin, '?seed=7&test=1');
  await click(page, 'Image3');
  const played = await read(page);
  for (let showing = 0; showing < 2; ++showing) {
    await click(page, 'Button2');
    await page.waitForSelector('#Form2', { visible: true });
    const about = await aboutNow(page);
    assert.deepEqual([about.role, about.modal], ['dialog', 'true']);
    assertBox(about.box, golden.about, 'Form2');
    for (const [id, { box, fits }] of Object.entries(golden.aboutControls)) {
      if (fits) assertBox(about.boxes[id]?.slice(0, 2), box.slice(0, 2), `${id}'s place`);
      else assertBox(about.boxes[id], box, id);
    }
    assert.equal(about.close, '[X]');
    assert.deepEqual(about.web, { tag: 'A', href: golden.webUrl, target: '_blank', rel: about.web.rel });
    assert.ok(about.web.rel.includes('noopener'), 'the web link opens its tab without an opener');
    assert.equal(about.mail.href, golden.mailUrl);
    assert.ok(about.focusInside, 'the focus is in the About window');
    const { highlight, shadow } = golden.bevel;
    assert.deepEqual(about.bevels, [highlight, shadow, shadow, highlight], 'a raised and a lowered bevel');
    assert.equal(await page.evaluate(() => document.querySelectorAll('#Form2').length), 1);

    // Escape and Enter do nothing; the board behind takes no click.
    await key(page, 'Escape');
    await key(page, 'Enter');
    assert.ok(await aboutNow(page), 'a key closed the About window');
    await page.mouse.click(10, 10);
    await settled(page);

    await click(page, 'Label2');
    await page.waitForFunction(() => !document.getElementById('Form2')?.checkVisibility());
    const after = await read(page);
    assert.deepEqual(after.state, played.state, 'the game is as it was');
    assert.deepEqual(after.faces, before.faces);
  }
  // The board takes clicks again.
  await click(page, 'Image4');
  assert.equal((await read(page)).state.OpenedCount, 1);
  await noErrors(tab);
});

// The address a tab was sent to, once it has one: nothing answers it from this machine, so it is
// the tab's own (Chromium) or the one its error page names (Firefox).
function addressOf(target) {
  const url = target.url();
  if (url.startsWith('about:neterror')) return new URL(url).searchParams.get('u');
  return url === '' || url === 'about:blank' ? null : url;
}

test('the web link opens its address in a new tab and the About window stays', async () => {
  const tab = await s.tab();
  const { page } = tab;
  await open(page, s.origin, '?seed=7');
  await click(page, 'Button2');
  await page.waitForSelector('#Form2', { visible: true });
  // Not click(): the new tab takes the front, and the game's tab paints no frame until it is back.
  await page.click('#ZavriURLLabel1');
  const target = await s.browser.waitForTarget((t) => t.type() === 'page' && !t.url().startsWith(s.origin) &&
    addressOf(t) !== null);
  const url = addressOf(target);
  assert.match(url, new RegExp(`^${golden.webUrl}/?$`));
  await (await target.page())?.close();
  await page.bringToFront();
  assert.ok(await aboutNow(page), 'the About window stays open');
  assert.equal(new URL(page.url()).origin, s.origin, 'the game stays in its tab');
  await noErrors(tab);
});
