// The message boxes in the game's language, Russian, English or German as the browser asks: each box's
// buttons in the words of the game's texts (without the desktop's key mark), and each box at least as
// wide as its whole caption, on a desktop and on a phone.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { click, dialogGone, dialogShown, open, read, shownSlots, tap } from './support/board.js';
import { noErrors, playingPhones, session } from './support/fixture.js';
import * as golden from './support/golden.js';

const s = session();

const unmarked = (caption) => caption.replace(/&(.)/g, '$1');

// What the box shows: its caption, its buttons' words, and the widths of the box and of its caption's
// whole text.
const boxNow = (page) => page.evaluate(() => {
  const box = document.getElementById('MessageBox');
  const caption = document.getElementById('MessageBoxCaption');
  const range = document.createRange();
  range.selectNodeContents(caption);
  const style = getComputedStyle(caption);
  const buttons = [...box.querySelectorAll('button')].filter((b) => !b.hidden);
  return {
    caption: caption.textContent,
    buttons: buttons.map((b) => b.textContent),
    boxWidth: box.getBoundingClientRect().width,
    captionWidth: range.getBoundingClientRect().width + parseFloat(style.paddingLeft) +
      parseFloat(style.paddingRight),
    cut: caption.scrollWidth > caption.clientWidth,
  };
});

// A desktop's window by the mouse, and by touch the upright phone, whose board is the narrowest a box
// must fit its caption in (a sideways phone's is wider at the same scales).
const screens = [['', {}, click], [' on an upright phone', playingPhones[0][1], tap]];

for (const [language, , words, preferred] of golden.languages) {
  for (const [screen, size, press] of screens) {
    test(`each box in ${language}${screen}: the game's words and its whole caption`, async () => {
      const tab = await s.tab({ ...size, languages: preferred });
      const { page } = tab;
      await open(page, s.origin, '?seed=42&test=1');
      const yesNo = [unmarked(words.yesButton), unmarked(words.noButton)];
      const seen = [];
      const check = async (caption, buttons) => {
        const box = (await dialogShown(page)) && await boxNow(page);
        assert.equal(box.caption, caption);
        assert.deepEqual(box.buttons, buttons, `the buttons of "${caption}"`);
        assert.ok(!box.cut, `"${caption}" is cut`);
        assert.ok(box.boxWidth >= box.captionWidth, `"${caption}" (${box.captionWidth}px) is wider than its box (${box.boxWidth}px)`);
        seen.push(caption);
      };
      await press(page, 'Image1');
      let board = await read(page);
      for (const slot of shownSlots(board)) {
        const opened = (await read(page)).state.OpenedCount;
        await press(page, `Image${slot}`);
        if (opened === 3) {
          await check(words.offerCaption, yesNo);
          await press(page, 'MessageBoxNo');
        } else if (opened > 0 && opened % 3 === 0) {
          await dialogShown(page);
          await press(page, 'MessageBoxNo');
        } else if (opened === 20) {
          await check(words.exchangeCaption, yesNo);
          await press(page, 'MessageBoxNo');
        }
        board = await dialogGone(page);
      }
      await press(page, 'pl');
      await check(words.winningsCaption, [unmarked(words.okButton)]);
      await press(page, 'MessageBoxOk');
      await dialogGone(page);
      assert.deepEqual(seen, [words.offerCaption, words.exchangeCaption, words.winningsCaption]);
      await noErrors(tab);
    });
  }
}
