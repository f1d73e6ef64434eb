// The page in a browser whose own language is German, asking for German pages: the page and the game
// speak German from the first paint, the bank's question and its buttons included; and a browser
// whose list of languages is empty, where the start-up script and the game both take
// navigator.language and so agree.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import * as page_ from './support/board.js';
import { noErrors, session } from './support/fixture.js';
import * as golden from './support/golden.js';

const s = session({ language: 'de' });
const words = golden.german;
const unmarked = (caption) => caption.replace('&', '');

test('a German browser gets the page and the game in German', async () => {
  const tab = await s.tab();
  const { page } = tab;
  let board = await page_.open(page, s.origin, '?seed=42&test=1');
  const shown = await page.evaluate(() => ({ lang: document.documentElement.lang,
    description: document.querySelector('meta[name="description"]').content,
    manifest: document.querySelector('link[rel="manifest"]').getAttribute('href'),
    buttons: ['MessageBoxYes', 'MessageBoxNo'].map((id) => document.getElementById(id).textContent) }));
  assert.deepEqual(shown, { lang: 'de', description: words.pageDescription, manifest: 'manifest.de.webmanifest',
    buttons: [unmarked(words.yesButton), unmarked(words.noButton)] });
  assert.equal(board.prompt?.text, words.pickPrompt);
  assert.deepEqual(board.entries.map((e) => e?.text), words.prizes);
  assert.deepEqual(board.buttons.map((b) => b?.text), words.buttons);

  const face = page_.faceOf(board, 1);
  await page_.click(page, 'Image1');
  board = await page_.read(page);
  assert.equal(board.announced, words.spokenPick(face));
  // The bank calls as the fourth case is opened.
  for (const slot of page_.shownSlots(board).slice(0, 4)) await page_.click(page, `Image${slot}`);
  const asked = (await page_.dialogShown(page)).dialog;
  assert.equal(asked.caption, words.offerCaption);
  assert.match(asked.text, new RegExp(`^${words.offerPrefix}\\d+$`));
  await page_.click(page, 'MessageBoxNo');
  await page_.dialogGone(page);
  await noErrors(tab);
});

// [navigator.language, the page's language]: Chromium and Firefox give an empty list where the
// browser is set to ask for no language; navigator.language still names the browser's own.
for (const [own, lang, texts] of [['de-DE', 'de', words], ['en-GB', 'en', golden.english], ['fr', 'ru', golden.russian]]) {
  test(`an empty list of languages and navigator.language ${own}: the page and the game in one language`, async () => {
    const tab = await s.tab();
    const { page } = tab;
    await page.evaluateOnNewDocument((language) => {
      Object.defineProperty(navigator, 'languages', { get: () => [] });
      Object.defineProperty(navigator, 'language', { get: () => language });
    }, own);
    const board = await page_.open(page, s.origin, '?seed=42&test=1');
    assert.equal(await page.evaluate(() => document.documentElement.lang), lang);
    assert.equal(board.prompt?.text, texts.pickPrompt);
    await noErrors(tab);
  });
}
