// A face number painted over a case picture at 1, 2 and 3 device pixels per CSS pixel changes its
// white square and the number's cell alone: the rest of the picture, its art and the remains of the
// numbers before, stays as it was, pixel for pixel, on every case.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { click, dialogGone, dialogShown, open, read } from './support/board.js';
import { noErrors, session } from './support/fixture.js';
import * as golden from './support/golden.js';

const s = session();

// Each shown case canvas by its case's id: its backing size and pixels.
const pictures = (page) => page.evaluate(() => Object.fromEntries([...document.querySelectorAll('#Form1 button canvas')]
  .filter((c) => c.checkVisibility() && !c.closest('#Form2'))
  .map((c) => [c.closest('button').id, { size: [c.width, c.height],
    pixels: Array.from(c.getContext('2d').getImageData(0, 0, c.width, c.height).data) }])));

// The face's square with a logical pixel around it, and two across, where a number's cell or the ink
// of its digits may reach past the square's sides, in device pixels.
const faceArea = (ratio) => {
  const [left, top, width, height] = golden.faceSquare;
  return { left: (left - 2) * ratio, right: (left + width + 2) * ratio, top: (top - 1) * ratio,
    bottom: (top + height + 1) * ratio };
};

for (const ratio of [1, 2, 3]) {
  test(`faces painted over the pictures, ratio ${ratio}`, async () => {
    const tab = await s.tab({ ...golden.board, ratio });
    const { page } = tab;
    await open(page, s.origin, '?seed=42&test=1');
    await click(page, 'Image14');  // the player's case: its picture is a copy
    const before = await pictures(page);
    const dealt = (await read(page)).faces;
    // A new deal paints every face anew over the numbers before.
    await click(page, golden.controls.buttons[0]);
    if (await page.evaluate(() => document.getElementById('MessageBox').checkVisibility())) {
      await dialogShown(page);
      await click(page, 'MessageBoxYes');
      await dialogGone(page);
    }
    const after = await pictures(page);
    assert.notDeepEqual((await read(page)).faces, dealt, 'a new deal');
    const area = faceArea(ratio);
    let repainted = 0;
    for (const [id, { size, pixels }] of Object.entries(after)) {
      if (!before[id]) continue;
      assert.deepEqual(size, before[id].size, `${id}: its canvas`);
      let outside = 0;
      let inside = 0;
      for (let y = 0; y < size[1]; ++y) {
        for (let x = 0; x < size[0]; ++x) {
          const i = (y * size[0] + x) * 4;
          if ([0, 1, 2, 3].every((c) => pixels[i + c] === before[id].pixels[i + c])) continue;
          if (x >= area.left && x < area.right && y >= area.top && y < area.bottom) ++inside;
          else ++outside;
        }
      }
      assert.equal(outside, 0, `${id}: ${outside} pixels changed away from its face`);
      if (inside) ++repainted;
    }
    assert.ok(repainted >= 20, `${repainted} faces repainted`);
    await noErrors(tab);
  });
}
