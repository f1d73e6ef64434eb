// The About window in the page: its place over the board and its controls' boxes, the links'
// addresses and targets (the web site in a new tab that goes nowhere from here, the page staying),
// "[X]" closing it with the game as it was, the panel's bevels in the table's colours; and the window by
// keys alone: the focus on "[X]" as it opens, its description and reading order, Tab round its stops,
// Enter and Space on each, Escape; and on every phone, upright and sideways, the window whole on the
// screen with texts a phone can read and stops a thumb can press, opened and closed by touch.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { assertBox, click, key, open, read, settled, tap } from './support/board.js';
import { resizeTab } from './support/browser.js';
import { noErrors, phones, playingPhones, session } from './support/fixture.js';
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

// The window and its controls in the design's boxes (a control that sizes itself to its text at its
// place).
function assertDesignBoxes(about) {
  assertBox(about.box, golden.about, 'Form2');
  for (const [id, { box, fits }] of Object.entries(golden.aboutControls)) {
    if (fits) assertBox(about.boxes[id]?.slice(0, 2), box.slice(0, 2), `${id}'s place`);
    else assertBox(about.boxes[id], box, id);
  }
}

// The design's boxes, on a screen of the board's own size and scaled on a larger one.
for (const size of [golden.board, { width: 800, height: 700 }]) {
  test(`About at ${size.width} x ${size.height}: placed over the board, its boxes, links and close, twice one after the other`, async () => {
    const tab = await s.tab(size);
    const { page } = tab;
    const before = await open(page, s.origin, '?seed=7&test=1');
    await click(page, 'Image3');
    const played = await read(page);
    for (let showing = 0; showing < 2; ++showing) {
      await click(page, 'Button2');
      await page.waitForSelector('#Form2', { visible: true });
      const about = await aboutNow(page);
      assert.deepEqual([about.role, about.modal], ['dialog', 'true']);
      assertDesignBoxes(about);
      assert.equal(about.close, '[X]');
      assert.deepEqual(about.web, { tag: 'A', href: golden.webUrl, target: '_blank', rel: about.web.rel });
      assert.ok(about.web.rel.includes('noopener'), 'the web link opens its tab without an opener');
      assert.equal(about.mail.href, golden.mailUrl);
      assert.ok(about.focusInside, 'the focus is in the About window');
      const { highlight, shadow } = golden.bevel;
      assert.deepEqual(about.bevels, [highlight, shadow, shadow, highlight], 'a raised and a lowered bevel');
      assert.equal(await page.evaluate(() => document.querySelectorAll('#Form2').length), 1);

      // The board behind takes no click.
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
}

// Runs in the page: the About window's controls as the player sees them, in CSS pixels, with their
// texts' sizes as drawn, and the screen (the visual viewport).
function aboutOnScreen() {
  const form = document.getElementById('Form2');
  const scale = form.getBoundingClientRect().width / form.offsetWidth;
  const item = (el) => {
    const r = el.getBoundingClientRect();
    return { id: el.id, box: [r.left, r.top, r.right, r.bottom], stop: el.matches('button, a'),
      text: el.tagName !== 'CANVAS', font: parseFloat(getComputedStyle(el).fontSize) * scale };
  };
  return {
    layout: document.getElementById('stage').dataset.layout,
    window: item(form),
    controls: [...form.querySelectorAll('#Panel1 > *')].map(item),
    screen: [visualViewport.offsetLeft, visualViewport.offsetTop, visualViewport.offsetLeft + visualViewport.width,
      visualViewport.offsetTop + visualViewport.height],
  };
}

const inside = (box, [left, top, right, bottom]) =>
  box[0] >= left - 0.01 && box[1] >= top - 0.01 && box[2] <= right + 0.01 && box[3] <= bottom + 0.01;
const overlap = (a, b) => a[0] < b[2] - 0.01 && b[0] < a[2] - 0.01 && a[1] < b[3] - 0.01 && b[1] < a[3] - 0.01;

// The window whole on the screen in the phone's layout, every text of it 12 CSS pixels or more, each
// stop a thumb's size, nothing over another.
async function assertOnPhone(page, what, layout) {
  const seen = await page.evaluate(aboutOnScreen);
  assert.equal(seen.layout, layout, `${what}: the layout`);
  assert.ok(inside(seen.window.box, seen.screen), `${what}: the window at ${seen.window.box} is off the screen ${seen.screen}`);
  assert.deepEqual(seen.controls.map((c) => c.id).sort(), Object.keys(golden.aboutControls).sort());
  for (const c of seen.controls) {
    const [l, t, r, b] = c.box;
    assert.ok(inside(c.box, seen.window.box), `${what}: ${c.id} at ${c.box.map((v) => v.toFixed(1))} leaves the window`);
    if (c.text) assert.ok(c.font >= 12 - 0.01, `${what}: ${c.id}'s text is ${c.font.toFixed(1)} px`);
    if (c.stop) assert.ok(r - l >= 44 - 0.01 && b - t >= 44 - 0.01, `${what}: ${c.id} is ${(r - l).toFixed(1)} x ${(b - t).toFixed(1)}`);
  }
  seen.controls.forEach((a, i) => seen.controls.slice(i + 1).forEach((b) =>
    assert.ok(!overlap(a.box, b.box), `${what}: ${a.id} and ${b.id} overlap`)));
}

test('About on every phone: whole on the screen, texts of 12 px or more, each stop a thumb\'s size, opened and closed by touch', async () => {
  for (const [what, size, layout] of phones) {
    const tab = await s.tab(size);
    const { page } = tab;
    await open(page, s.origin, '?seed=7&test=1');
    await tap(page, 'Image3');
    const played = await read(page);
    await tap(page, 'Button2');
    await page.waitForSelector('#Form2', { visible: true });
    await assertOnPhone(page, what, layout);
    // What a finger presses is the control under it, and "[X]" closes the window with the game as it was.
    const under = await page.evaluate(() => ['Label2', 'ZavriURLLabel1', 'ZavriURLLabel2'].map((id) => {
      const r = document.querySelector(`#Form2 #${id}`).getBoundingClientRect();
      return document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2)?.id;
    }));
    assert.deepEqual(under, ['Label2', 'ZavriURLLabel1', 'ZavriURLLabel2'], what);
    await tap(page, '#Form2 #Label2');
    await page.waitForFunction(() => !document.getElementById('Form2'));
    assert.deepEqual((await read(page)).state, played.state, `${what}: the game is as it was`);
    await tap(page, 'Image4');
    assert.equal((await read(page)).state.OpenedCount, 1, `${what}: the board takes taps again`);
    await noErrors(tab);
  }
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

// What the focus is on, and the addresses the links were followed to: a click on a link is stopped at
// its last step, the browser's going there, and written down.
const focused = (page) => page.evaluate(() => document.activeElement?.id ?? null);
const followed = (page) => page.evaluate(() => window.followed);
const stopLinks = (page) => page.evaluate(() => {
  window.followed = [];
  addEventListener('click', (event) => {
    const link = event.target.closest?.('a');
    if (!link) return;
    window.followed.push(link.getAttribute('href'));
    event.preventDefault();
  });
});

test('the About window by keys alone', async () => {
  const tab = await s.tab();
  const { page } = tab;
  await open(page, s.origin, '?seed=7&test=1');
  await stopLinks(page);
  const played = await read(page);
  assert.equal(await focused(page), 'Button1');
  await key(page, 'Tab');
  await key(page, 'Enter');
  await page.waitForSelector('#Form2', { visible: true });
  assert.equal(await focused(page), 'Label2', 'the first stop has the focus as it opens');
  const heard = await page.evaluate(() => {
    const form = document.getElementById('Form2');
    return {
      description: document.getElementById(form.getAttribute('aria-describedby'))?.textContent,
      order: [...form.querySelector('#Panel1').children].map((c) => c.id),
    };
  });
  assert.equal(heard.description, golden.aboutDescription);
  // Read as seen: the title line, the version, the author and the links, then "[X]".
  assert.deepEqual(heard.order,
    ['Label5', 'Image1', 'Label1', 'Label3', 'ZavriURLLabel1', 'Label4', 'ZavriURLLabel2', 'Label2']);

  const walk = [['Tab', 'ZavriURLLabel1'], ['Tab', 'ZavriURLLabel2'], ['Tab', 'Label2'],
    ['Shift+Tab', 'ZavriURLLabel2'], ['Shift+Tab', 'ZavriURLLabel1']];
  for (const [name, id] of walk) {
    await key(page, name);
    assert.equal(await focused(page), id, `after ${name}`);
  }
  await key(page, 'Enter');
  await key(page, ' ');
  await key(page, 'Tab');
  await key(page, 'Enter');
  await key(page, ' ');
  assert.deepEqual(await followed(page), [golden.webUrl, golden.webUrl, golden.mailUrl, golden.mailUrl],
    'each link followed once by each key');
  assert.ok(await aboutNow(page), 'a link closed the About window');

  // Escape closes it, and Enter on "[X]" too; each time "About..." has the focus again.
  await key(page, 'Escape');
  await page.waitForFunction(() => !document.getElementById('Form2'));
  assert.equal(await focused(page), 'Button2');
  await key(page, 'Enter');
  await page.waitForSelector('#Form2', { visible: true });
  await key(page, 'Tab');
  await key(page, 'Escape');
  await page.waitForFunction(() => !document.getElementById('Form2'));
  await key(page, 'Enter');
  await page.waitForSelector('#Form2', { visible: true });
  await key(page, 'Enter');
  await page.waitForFunction(() => !document.getElementById('Form2'));
  assert.equal(await focused(page), 'Button2');
  assert.deepEqual((await read(page)).state, played.state, 'the game is as it was');
  assert.equal((await followed(page)).length, 4);
  await noErrors(tab);
});

// The window stays up while the screen turns or grows, laid out anew each time: the phone's, then
// the design's boxes exactly where the board is drawn at its own size.
test('the About window laid out anew as a phone turns and as the screen grows to the board\'s size', async () => {
  const [[upright, uprightSize], [sideways, sidewaysSize]] = playingPhones;
  const tab = await s.tab(uprightSize);
  const { page } = tab;
  await open(page, s.origin, '?seed=7&test=1');
  await tap(page, 'Button2');
  await page.waitForSelector('#Form2', { visible: true });
  for (const [what, size, layout] of [[sideways, sidewaysSize, 'sideways'], [upright, uprightSize, 'upright']]) {
    await resizeTab(page, size);
    await page.waitForFunction((want) => document.getElementById('stage').dataset.layout === want, { polling: 'raf' }, layout);
    await settled(page);
    await assertOnPhone(page, `turned to ${what}`, layout);
  }
  // Still a phone's tab (Chromium reloads a page whose tab stops being one), of the board's size.
  await resizeTab(page, { ...uprightSize, ...golden.board });
  await page.waitForFunction(() => document.getElementById('stage').dataset.layout === 'design', { polling: 'raf' });
  await settled(page);
  const about = await aboutNow(page);
  assertDesignBoxes(about);
  await click(page, '#Form2 #Label2');
  await page.waitForFunction(() => !document.getElementById('Form2'));
  await noErrors(tab);
});
