// The page's board as laid out: every control's box in the board's own pixels, the texts, the
// title and the language; and on every screen, phones upright and sideways included, the layout the
// table chooses for it, whole on the screen and unscrolled, and the same game when a phone turns.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { assertBox, click, dialogShown, key, open, read, settled, tap } from './support/board.js';
import { browserName, resizeTab } from './support/browser.js';
import { noErrors, phones, session } from './support/fixture.js';
import * as golden from './support/golden.js';

const s = session();

test('every control of a dealt board in its box, with its text', async () => {
  const tab = await s.tab(golden.board);
  const { page } = tab;
  const board = await open(page, s.origin, '?seed=1&test=1');
  golden.cases.forEach((box, i) => assertBox(board.cases[i]?.box, box, `Image${i + 1}`));
  golden.boardEntries.forEach((box, i) => assertBox(board.entries[i]?.box, box, `q${i + 1}`));
  golden.buttons.forEach((box, i) => assertBox(board.buttons[i]?.box, box, `Button${i + 1}`));
  assert.deepEqual(board.buttons.map((b) => b.text), golden.russian.buttons);
  // The prompt sizes itself to its text in the font of the page: its place is fixed, its size near.
  assertBox(board.prompt.box.slice(0, 2), golden.prompt.slice(0, 2), 'Label23');
  assert.equal(board.prompt.text, golden.russian.pickPrompt);
  const page_ = await page.evaluate(() => ({
    title: document.title,
    lang: document.documentElement.lang,
    form: (({ width, height }) => [width, height])(document.getElementById('Form1').getBoundingClientRect()),
  }));
  assert.deepEqual(page_, { title: golden.caption, lang: 'ru', form: [golden.board.width, golden.board.height] });
  await noErrors(tab);
});

// Runs in the page: every control shown now (the board's, the question's), its box in CSS pixels, its
// text's size in CSS pixels as drawn, and the screen as the player sees it (the visual viewport).
function shownNow() {
  const form = document.getElementById('Form1');
  const scale = form.getBoundingClientRect().width / form.offsetWidth;
  const shown = (el) => !el.hidden && el.checkVisibility({ visibilityProperty: true, opacityProperty: true });
  const pressed = [...form.querySelectorAll('button'), ...document.querySelectorAll('#MessageBox button')];
  const texts = [...form.querySelectorAll('[id^="q"], [id^="Label"], button:not([data-case])'),
    ...document.querySelectorAll('#MessageBox button, #MessageBoxText, #MessageBoxCaption')];
  const item = (el, thumb) => {
    const r = el.getBoundingClientRect();
    return { id: el.id, thumb, box: [r.left, r.top, r.right, r.bottom],
      font: parseFloat(getComputedStyle(el).fontSize) * scale };
  };
  const question = document.getElementById('MessageBox');
  return {
    layout: document.getElementById('stage').dataset.layout,
    question: shown(question),
    controls: [...new Set([...pressed, ...texts])].filter(shown).map((el) => item(el, pressed.includes(el))),
    screen: [visualViewport.offsetLeft, visualViewport.offsetTop, visualViewport.offsetLeft + visualViewport.width,
      visualViewport.offsetTop + visualViewport.height],
    layoutViewport: [innerWidth, innerHeight],
    scrolls: document.scrollingElement.scrollWidth > innerWidth || document.scrollingElement.scrollHeight > innerHeight,
  };
}

const overlap = (a, b) => a[0] < b[2] - 0.01 && b[0] < a[2] - 0.01 && a[1] < b[3] - 0.01 && b[1] < a[3] - 0.01;

// What the player sees is on the screen, unscrolled; nothing shown lies over another (but the prizes,
// which take no presses, over the edge of a neighbour's box); on a phone every case and button is a
// thumb's size and every text 12 CSS pixels or more.
function assertPlayable(seen, what, phone) {
  const [left, top, right, bottom] = seen.screen;
  assert.equal(seen.scrolls, false, `${what}: the page scrolls`);
  const board = seen.controls.filter((c) => !c.id.startsWith('MessageBox'));
  for (const c of seen.controls) {
    const [l, t, r, b] = c.box;
    assert.ok(l >= left - 0.01 && t >= top - 0.01 && r <= right + 0.01 && b <= bottom + 0.01,
      `${what}: ${c.id} at ${c.box.map((v) => v.toFixed(1))} is off the screen ${seen.screen}`);
    if (phone && c.thumb) {
      assert.ok(r - l >= 44 - 0.01 && b - t >= 44 - 0.01, `${what}: ${c.id} is ${(r - l).toFixed(1)} x ${(b - t).toFixed(1)}`);
    }
    if (phone) assert.ok(c.font >= 12 - 0.01, `${what}: ${c.id}'s text is ${c.font.toFixed(1)} px`);
  }
  for (const [i, a] of board.entries()) {
    for (const b of board.slice(i + 1)) {
      const prize = /^Label([1-9]|1\d|2[0-2])$/;
      if (prize.test(a.id) !== prize.test(b.id) && (a.thumb || b.thumb)) continue;  // a prize by a case
      assert.ok(!overlap(a.box, b.box), `${what}: ${a.id} and ${b.id} overlap`);
    }
  }
}

// [what, tab, the layout]: every phone, and the screens that are not phones.
const screens = [
  ...phones,
  ['a short window', { width: 900, height: 400, ratio: 1 }, 'sideways'],
  ['a tablet', { width: 768, height: 1024, ratio: 2, mobile: true }, 'design'],
  ['a desktop', { width: 1920, height: 1080, ratio: 1 }, 'design'],
];

test('every screen plays: on the screen, nothing over another, a thumb\'s size on phones', async () => {
  for (const [what, size, layout] of screens) {
    const tab = await s.tab({ ...size, touch: true });
    const { page } = tab;
    let board = await open(page, s.origin, '?seed=1&test=1');
    let seen = await page.evaluate(shownNow);
    assert.equal(seen.layout, layout, `${what}: the layout`);
    assert.deepEqual(seen.layoutViewport, [size.width, size.height], `${what}: the layout viewport is the screen`);
    const phone = layout !== 'design';
    assertPlayable(seen, `${what}, a fresh deal`, phone);
    if (!phone) {
      // The design's boxes exactly, scaled with the board.
      golden.cases.forEach((box, i) => assertBox(board.cases[i]?.box, box, `Image${i + 1} on ${what}`, board.scale));
      golden.buttons.forEach((box, i) => assertBox(board.buttons[i]?.box, box, `Button${i + 1} on ${what}`, board.scale));
      assertBox(board.prompt.box.slice(0, 2), golden.prompt.slice(0, 2), `Label23 on ${what}`, board.scale);
    }
    // A standing case picked, and cases opened up to the bank's question, over and beside it.
    await tap(page, 'Image12');
    for (const slot of [13, 14, 1]) await tap(page, `Image${slot}`);
    await tap(page, 'Image2');
    board = await dialogShown(page);
    seen = await page.evaluate(shownNow);
    assert.ok(seen.question);
    assertPlayable(seen, `${what}, the bank's question`, phone);
    if (!phone) assertBox(board.player.box, golden.playerCaseStanding, `pl on ${what}`, board.scale);
    await noErrors(tab);
  }
});

// A phone's layout viewport is not its window's: a page that asks for none is laid out 980 CSS pixels
// wide on the phone's screen, as phones' browsers do (the game's page, which asks for the screen's
// width, is held to it above). Only Chromium emulates a phone; Firefox's tabs are sized windows.
test('every phone tab is a phone: a page with no viewport tag is laid out 980 px wide',
  { skip: browserName === 'firefox' && 'Firefox has no mobile viewport' }, async () => {
    for (const [what, size] of phones) {
      const tab = await s.tab(size);
      const { page } = tab;
      await page.setContent('<!doctype html><title>no viewport tag</title><p>text</p>');
      // 980, or a pixel more where the scale that fits it to the screen rounds.
      const width = await page.evaluate(() => innerWidth);
      assert.ok(Math.abs(width - 980) <= 1 && width > size.width, `${what}: a page with no viewport tag is ${width} wide`);
      await noErrors(tab);
    }
  });

test('turning the phone keeps the game and lays it out anew', async () => {
  const tab = await s.tab({ width: 360, height: 740, ratio: 3, mobile: true });
  const { page } = tab;
  await open(page, s.origin, '?seed=5&test=1');
  for (const slot of [3, 20, 7]) await tap(page, `Image${slot}`);
  const before = await read(page);
  for (const [width, height, layout] of [[740, 360, 'sideways'], [360, 740, 'upright']]) {
    await resizeTab(page, { width, height, ratio: 3, mobile: true });
    await page.waitForFunction((want) => document.getElementById('stage').dataset.layout === want, { polling: 'raf' }, layout);
    await settled(page);
    const after = await read(page);
    assert.deepEqual(after.state, before.state, `${layout}: the same game`);
    assert.deepEqual(after.faces, before.faces);
    assertPlayable(await page.evaluate(shownNow), `turned ${layout}`, true);
  }
  await noErrors(tab);
});

// White on this colour, as WCAG counts contrast.
const contrastWithWhite = (css) => {
  const linear = (v) => (v / 255 <= 0.03928 ? v / 255 / 12.92 : ((v / 255 + 0.055) / 1.055) ** 2.4);
  const [r, g, b] = css.match(/\d+/g).map(Number);
  return 1.05 / (0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b) + 0.05);
};

test('the board as a web page: no menu or selection on it, focus marked for keys alone, Tab out of it', async () => {
  const tab = await s.tab({ ...golden.board, touch: true });
  const { page } = tab;
  await open(page, s.origin, '?seed=3&test=1');
  const menus = await page.evaluate(() => ['Image1', 'q1', 'Button1', 'Form1', 'announce'].map((id) => {
    const event = new MouseEvent('contextmenu', { bubbles: true, cancelable: true });
    document.getElementById(id).dispatchEvent(event);
    return [id, event.defaultPrevented];
  }));
  assert.deepEqual(menus, [['Image1', true], ['q1', true], ['Button1', true], ['Form1', true], ['announce', false]],
    'a long press opens no menu on the board, and is left alone elsewhere');
  assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('Form1')).userSelect), 'none');
  const marked = () => page.evaluate(() => {
    const focused = document.activeElement;
    return [focused.id, focused.matches(':focus-visible')];
  });
  await click(page, 'Button1');  // "New game" by the mouse: focused, unmarked
  assert.deepEqual(await marked(), ['Button1', false]);
  await key(page, 'Tab');
  assert.deepEqual(await marked(), ['Button2', true]);
  await key(page, 'Tab');
  await key(page, 'Tab');  // the board
  const [onBoard, visible] = await marked();
  assert.match(onBoard, /^Image\d+$/);
  assert.equal(visible, true);
  // Tab goes on from the last stop, the prize list, and Shift+Tab back from the first, out of the page.
  const inPage = () => page.evaluate(() => document.activeElement !== document.body && document.activeElement !== null);
  await key(page, 'Tab');
  assert.ok(await page.evaluate(() => Boolean(document.activeElement.closest('#prizes'))), 'on the prize list');
  await key(page, 'Tab');
  assert.equal(await inPage(), false, 'Tab from the prize list leaves the page');
  // Back from the first button the page leaves the key to the browser (headless Chromium, having no
  // controls of its own, comes round to the page's last).
  await page.evaluate(() => addEventListener('keydown', (event) => {
    if (event.key === 'Tab') window.tabLeftToBrowser = !event.defaultPrevented;
  }));
  await page.focus('#Button1');
  await key(page, 'Shift+Tab');
  assert.equal(await page.evaluate(() => window.tabLeftToBrowser), true, 'Shift+Tab from the first button is the browser\'s');
  assert.equal(await page.evaluate(() => Boolean(document.activeElement?.closest('#prizes'))), false);
  await noErrors(tab);
});

test('more contrast asked: the prize board\'s white on grey at 4.5:1, the design\'s grey otherwise',
  { skip: browserName === 'firefox' && 'the media feature is emulated through Chromium\'s own protocol' }, async () => {
    const tab = await s.tab();
    const { page } = tab;
    await open(page, s.origin, '?seed=3&test=1');
    const grey = () => page.evaluate(() => getComputedStyle(document.getElementById('q1')).backgroundColor);
    assert.equal(await grey(), `rgb(${golden.boardGrey.join(', ')})`);
    assert.ok(contrastWithWhite(await grey()) < 4.5, 'the design\'s grey is below 4.5:1 (else this test shows nothing)');
    // puppeteer's own emulateMediaFeatures knows no prefers-contrast; the protocol does.
    const session = await page.createCDPSession();
    await session.send('Emulation.setEmulatedMedia', { features: [{ name: 'prefers-contrast', value: 'more' }] });
    const stronger = await grey();
    assert.ok(contrastWithWhite(stronger) >= 4.5, `white on ${stronger}: ${contrastWithWhite(stronger).toFixed(2)}:1`);
    await noErrors(tab);
  });
