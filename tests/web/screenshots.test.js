// The art at device pixels: at device pixel ratios 1, 2 and 3 every case's canvas holds one pixel
// for each of the screen's, and the screen shows the drawing unscaled (a screenshot of a case is
// the canvas's own pixels wherever the drawing is opaque). With VALIMBO_SHOTS=DIR the screenshots
// (and a phone's, upright and sideways) are kept there.
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { browserName } from './support/browser.js';
import { click, open } from './support/board.js';
import { noErrors, playingPhones, session } from './support/fixture.js';
import * as golden from './support/golden.js';
import { decodePng } from './support/png.js';

const s = session();
const keep = (name, png) => {
  if (process.env.VALIMBO_SHOTS) writeFileSync(join(process.env.VALIMBO_SHOTS, `${browserName}-${name}.png`), png);
};

// Each shown case canvas: its box in CSS pixels, its backing size, and its pixels where asked (a
// slow answer from Firefox).
const canvases = (page, { pixels = true } = {}) => page.evaluate((withPixels) => [...document.querySelectorAll('#Form1 button canvas')]
  .filter((c) => c.checkVisibility() && !c.closest('#Form2'))
  .map((c) => {
    const r = c.getBoundingClientRect();
    return { id: c.closest('button').id, box: [r.left, r.top, r.width, r.height], size: [c.width, c.height],
      pixels: withPixels ? Array.from(c.getContext('2d').getImageData(0, 0, c.width, c.height).data) : null };
  }), pixels);

for (const ratio of [1, 2, 3]) {
  test(`the cases drawn at device pixels, ratio ${ratio}`, async () => {
    const tab = await s.tab({ ...golden.board, ratio });
    const { page } = tab;
    await open(page, s.origin, '?seed=11&test=1');
    await click(page, 'Image14');  // a standing case picked: pl shows a copy of it
    const shot = await page.screenshot({ type: 'png' });
    keep(`board-ratio-${ratio}`, shot);
    const screen = decodePng(shot);
    assert.deepEqual([screen.width, screen.height], [golden.board.width * ratio, golden.board.height * ratio], 'the screenshot is in device pixels');
    const drawn = await canvases(page);
    assert.equal(drawn.length, 22, 'the 21 cases and the player\'s');
    for (const { id, box, size, pixels } of drawn) {
      const [left, top, width, height] = box.map((v) => v * ratio);
      assert.deepEqual(size, [Math.round(width), Math.round(height)], `${id}: its canvas at the device's pixels`);
      let differ = 0;
      let opaque = 0;
      for (let y = 0; y < size[1]; ++y) {
        for (let x = 0; x < size[0]; ++x) {
          const i = (y * size[0] + x) * 4;
          if (pixels[i + 3] !== 255) continue;
          ++opaque;
          const j = ((Math.round(top) + y) * screen.width + Math.round(left) + x) * 4;
          if ([0, 1, 2].some((c) => Math.abs(screen.rgba[j + c] - pixels[i + c]) > 1)) ++differ;
        }
      }
      assert.ok(opaque > size[0] * size[1] / 2, `${id}: its drawing is mostly opaque`);
      assert.equal(differ, 0, `${id}: ${differ} of ${opaque} pixels on the screen are not the drawing's`);
    }
    await noErrors(tab);
  });
}

for (const [what, size, layout] of playingPhones) {
  test(`on ${what}`, async () => {
    const tab = await s.tab(size);
    await open(tab.page, s.origin, '?seed=11&test=1');
    const drawn = await canvases(tab.page, { pixels: false });
    for (const { id, box, size: backing } of drawn) {
      assert.deepEqual(backing, [Math.round(box[2] * size.ratio), Math.round(box[3] * size.ratio)],
        `${id}: its canvas at the device's pixels`);
    }
    keep(`phone-${layout}`, await tab.page.screenshot({ type: 'png' }));
    await noErrors(tab);
  });
}
