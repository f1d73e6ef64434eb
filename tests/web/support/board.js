// The game's page as a player meets it: what it shows, read from the DOM as the accessibility tree
// names it, and the player's hands on it (mouse, touch, keys), each waiting for the page's answer.
import assert from 'node:assert/strict';
import * as golden from './golden.js';

// Runs in the page, given the controls' names and the board's width: what the board, the message box
// and the About window show now. A box is in the board's logical pixels: (rect - the board's rect) / scale.
function readPage({ controls, width }) {
  // The About window has a Label1 and an Image1 of its own: the board's controls are the others.
  const byId = (id) => [...document.querySelectorAll(`#${id}`)].find((e) => !e.parentElement?.closest('#Form2')) ?? null;
  const form = byId('Form1');
  const formRect = form?.getBoundingClientRect() ?? { left: 0, top: 0, width };
  const scale = formRect.width / (form?.offsetWidth || width);
  // Seen: an element on its way out of the page, still read by a screen reader, is already unseen.
  const shown = (el) => Boolean(el) && !el.hidden &&
    el.checkVisibility({ visibilityProperty: true, opacityProperty: true });
  const name = (el) => {
    const labelledBy = el.getAttribute('aria-labelledby');
    if (labelledBy) return labelledBy.split(/\s+/).map((id) => byId(id)?.textContent ?? '').join(' ').trim();
    return (el.getAttribute('aria-label') ?? el.textContent).trim();
  };
  const box = (el) => {
    const r = el.getBoundingClientRect();
    return [(r.left - formRect.left) / scale, (r.top - formRect.top) / scale, r.width / scale, r.height / scale];
  };
  const control = (el) => (shown(el) ? { name: name(el), text: el.textContent.trim(), box: box(el) } : null);
  const numbered = (prefix) =>
    Array.from({ length: 22 }, (_, i) => control(byId(`${prefix}${i + 1}`)));
  const dialog = byId('MessageBox');
  const about = byId('Form2');
  const test = window.valimboTest;
  return {
    scale,
    layout: document.getElementById('stage')?.dataset.layout ?? '',
    ratio: window.devicePixelRatio,
    cases: numbered(controls.casePrefix),
    labels: numbered(controls.prizeLabelPrefix),
    entries: numbered(controls.boardEntryPrefix),
    player: control(byId(controls.playerCase)),
    prompt: control(byId(controls.prompt)),
    buttons: controls.buttons.map((id) => control(byId(id))),
    dialog: shown(dialog) ? {
      caption: byId('MessageBoxCaption').textContent.trim(),
      text: byId('MessageBoxText').textContent.trim(),
      icon: dialog.querySelector('.question') ? 'question' : dialog.querySelector('.information') ? 'information' : '',
      buttons: ['MessageBoxYes', 'MessageBoxNo', 'MessageBoxOk'].filter((id) => shown(byId(id))),
      focusInside: dialog.contains(document.activeElement),
    } : null,
    about: shown(about) ? { box: box(about) } : null,
    announced: byId('announce')?.textContent.trim() ?? '',
    focused: document.activeElement?.id ?? '',
    state: test ? test.state() : null,
    faces: test ? test.faces() : null,
  };
}

export async function read(page) {
  return page.evaluate(readPage, { controls: golden.controls, width: golden.board.width });
}

// Waits until the page has handled what came before: two frames later, every handler of the input
// already sent has run and the next paint is done.
export async function settled(page) {
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
}

// Opens the game at this query (?seed=N&test=1 ...) and waits for the first deal on the screen.
export async function open(page, origin, query) {
  await page.goto(`${origin}/${query}`, { waitUntil: 'load' });
  await page.waitForFunction((first) => {
    const picture = document.getElementById(first);
    return picture && !picture.hidden;
  }, { polling: 'raf' }, `${golden.controls.casePrefix}1`);
  await settled(page);
  return read(page);
}

// open, as a new player's: the game the page kept (which the same address would take up) dropped first.
export async function openFresh(page, origin, query) {
  if (page.url().startsWith(origin)) {
    await page.evaluate(() => {
      for (const key of Object.keys(localStorage)) if (key.startsWith('valimbo-game')) localStorage.removeItem(key);
    });
  }
  return open(page, origin, query);
}

// The centre of a shown control (an id, or a selector such as "#Form2 #Label2"), in the tab's CSS
// pixels.
export async function centre(page, id) {
  const selector = /^\w+$/.test(id) ? `#${id}` : id;
  const handle = await page.$(selector);
  assert.ok(handle, `no ${selector} in the page`);
  const r = await handle.boundingBox();
  assert.ok(r && r.width > 0, `${selector} is not shown`);
  return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
}

// A case of the board is Image<n> or pl; a control is any id.
export async function click(page, id, { count = 1 } = {}) {
  const { x, y } = await centre(page, id);
  await page.mouse.click(x, y, { count });
  await settled(page);
}

// A double click, as a mouse sends it: down, up, down, up, the second pair counted twice.
export async function doubleClick(page, id) {
  const { x, y } = await centre(page, id);
  await page.mouse.move(x, y);
  await page.mouse.down({ clickCount: 1 });
  await page.mouse.up({ clickCount: 1 });
  await page.mouse.down({ clickCount: 2 });
  await page.mouse.up({ clickCount: 2 });
  await settled(page);
}

export async function tap(page, id) {
  const { x, y } = await centre(page, id);
  await page.touchscreen.tap(x, y);
  await settled(page);
}

// A key by its name ("Space", "ArrowLeft"), with modifiers before it as "Shift+Tab".
export async function key(page, name) {
  const [pressed, ...held] = name.split('+').reverse();
  for (const modifier of held) await page.keyboard.down(modifier);
  await page.keyboard.press(pressed);
  for (const modifier of held) await page.keyboard.up(modifier);
  await settled(page);
}

// Waits for the message box, or for it to be gone, and returns what the page shows then.
export async function dialogShown(page) {
  await page.waitForFunction(() => {
    const box = document.getElementById('MessageBox');
    return box && !box.hidden && box.checkVisibility({ opacityProperty: true });
  }, { polling: 'raf' });
  return read(page);
}

export async function dialogGone(page) {
  await page.waitForFunction(() => {
    const box = document.getElementById('MessageBox');
    return !box || box.hidden || !box.checkVisibility({ opacityProperty: true });
  }, { polling: 'raf' });
  await settled(page);
  return read(page);
}

// The slots whose cases are shown, and the face each shows, slot 1 first.
export const shownSlots = (board) => board.cases.flatMap((c, i) => (c ? [i + 1] : []));
export const faceOf = (board, slot) => Number(board.cases[slot - 1].name);

// Boxes agree to a hundredth of a logical pixel, beside what the browser rounds its layout to on a
// scaled board (Firefox: a sixtieth of a CSS pixel).
export function assertBox(actual, expected, what, scale = 1) {
  assert.ok(actual, `${what} is not shown`);
  const off = actual.some((v, i) => Math.abs(v - expected[i]) > 0.01 + 1 / 60 / scale);
  assert.ok(!off, `${what}: box ${actual.map((v) => +v.toFixed(2)).join(',')}, expected ${expected.join(',')}`);
}
