// The browser version's benchmarks, printed as rows of bench/run's table (figures, never a verdict
// that fails): what the first visit loads gzipped; in a desktop window and on a phone, on a first
// visit and a returning one (its worker, HTTP cache and compiled code), at the processor's own speed
// and slowed four times, navigation to the board's first paint (the page's own picture of it counts)
// and a real tap made at that paint to its answer painted, against a bare page of the same 71
// elements in the same fonts without WebAssembly, the two taking turns, min / median / max; a click
// or a key on a case to the next painted frame, and Lighthouse's scores on a phone and on a desktop
// (their final screenshots kept in build/bench), all in Debian's headless Chromium on 127.0.0.1.
// Usage: node bench/web_bench.mjs SITE [RUNS]
import { createRequire } from 'node:module';
import { resolve } from 'node:path';
import { gzipSync } from 'node:zlib';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { launch } from '../tests/web/support/browser.js';
import { serve } from '../tests/web/support/server.js';
import * as golden from '../tests/web/support/golden.js';

const site = resolve(process.argv[2] ?? 'build/web/site');
const runs = Number(process.argv[3] ?? 20);
const rows = [];
const row = (measure, figure, against, ratio, goal, met) =>
  rows.push(`| ${measure} | ${figure} | ${against} | ${ratio} | ${goal} | ${met === null ? '-' : met ? 'met' : 'MISSED'} |`);
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const ms = (value) => `${value.toFixed(1)} ms`;

// The page's fonts as the page makes them (its first script, which builds them from their data within
// the page before the first frame), for the bare page to carry too.
const fontScript = (() => {
  const found = readFileSync(resolve(site, 'index.html'), 'utf8').split('<script>')
    .find((script) => script.includes('new FontFace'));
  if (!found) throw new Error(`web_bench: ${site}/index.html makes no fonts of its own`);
  return `<script>${found.slice(0, found.indexOf('</script>'))}</script>`;
})();

// A page with the board's 71 elements in their places (23 case buttons with a canvas, 44 labels and
// the prompt, 3 buttons), in the page's fonts, and no script but the one that makes them: what any
// page of this board costs to show. Its boxes and texts are the tests' golden ones, the design's (the
// golden table holds no phone layout): on a phone it is the same elements at the phone's width, as
// the page's viewport tag asks.
function barePage() {
  const at = ([l, t, w, h]) => `style="position:absolute;left:${l}px;top:${t}px;width:${w}px;height:${h}px"`;
  const canvas = ([, , w, h]) => `<canvas width="${w}" height="${h}"></canvas>`;
  const parts = [];
  golden.cases.forEach((box, i) => parts.push(`<button id="Image${i + 1}" ${at(box)}>${canvas(box)}</button>`));
  parts.push(`<button id="pl" hidden ${at(golden.playerCaseLying)}>${canvas(golden.playerCaseLying)}</button>`);
  golden.prizeLabels.forEach((box, i) => parts.push(`<div id="Label${i + 1}" hidden ${at(box)}></div>`));
  golden.boardEntries.forEach((box, i) =>
    parts.push(`<div id="q${i + 1}" class="m" ${at(box)}>${golden.russian.prizes[i]}</div>`));
  parts.push(`<div id="Label23" ${at(golden.prompt)}>${golden.russian.pickPrompt}</div>`);
  golden.buttons.forEach((box, i) => parts.push(`<button id="Button${i + 1}" ${at(box)}>${golden.russian.buttons[i]}</button>`));
  const { width, height } = golden.board;
  const background = `rgb(${golden.cream.join(',')})`;
  return `<!doctype html><html lang="ru"><head><meta charset="utf-8"><title>bare</title><link rel="icon" href="data:,">` +
    `<meta name="viewport" content="width=device-width, initial-scale=1">${fontScript}` +
    '<style>body, button { font: 11px VbSans } #Label23 { font: bold 19px VbSans } .m { font: bold 13px VbMono }</style>' +
    `</head><body><main id="Form1" style="position:relative;width:${width}px;height:${height}px;background:${background}">${parts.join('')}</main></body></html>`;
}

// Set before any script of the page. Each frame's requestAnimationFrame callback sees what that frame
// paints; a message posted from it runs once the frame is painted, and marks it (from the
// navigation's start): boardPainted, the first frame with the board's first case shown (the game's, or
// the page's own picture of it: data-of names the control an element of the picture stands for);
// then the benchmark is told (vbPainted, with where case 6 is), and taps it at once; tapAnswered, the
// first frame painted with case 6 gone from the game's board, picked.
const paintProbe = () => {
  const shown = (element) => Boolean(element) && !element.hidden && element.checkVisibility();
  const marking = new Set();
  const afterPaint = (name, then) => {
    marking.add(name);
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
      window[name] = performance.now();
      then?.();
    };
    channel.port2.postMessage(0);
  };
  const frame = () => {
    if (!marking.has('boardPainted')) {
      const live = document.getElementById('Image1');
      if (shown(live) || [...document.querySelectorAll('[data-of="Image1"]')].some(shown)) {
        const six = [...document.querySelectorAll('#Image6, [data-of="Image6"]')].find(shown);
        const r = six?.getBoundingClientRect();
        afterPaint('boardPainted', () => window.vbPainted(r ? { x: r.left + r.width / 2, y: r.top + r.height / 2 } : null));
      }
    }
    const picked = document.getElementById('Image6');
    if (window.tapAt !== undefined && !marking.has('tapAnswered') && picked?.dataset.case !== undefined &&
        !document.getElementById('preview') && picked.hidden) {
      afterPaint('tapAnswered');
    }
    if (!marking.has('tapAnswered')) requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
  addEventListener('click', (event) => { window.tapAt ??= event.timeStamp; }, true);
};

// Each input that acts (a click's release, a key's release) to the end of the next painted frame.
const inputProbe = () => {
  window.inputFrames = [];
  for (const type of ['click', 'keyup']) {
    window.addEventListener(type, (event) => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => window.inputFrames.push([type, performance.now() - event.timeStamp]);
      requestAnimationFrame(() => channel.port2.postMessage(0));
    }, true);
  }
};

// A visit to url in a fresh tab of the context, the processor slowed cpu times: the board's first
// paint and, where tap is set, a tap (a click on the desktop) on case 6 made the moment that paint is
// told, and the paint of its answer (undefined where the tap was lost: no answer within 5 s).
async function visit(context, url, { viewport, cpu, tap }) {
  const page = await context.newPage();
  await page.setViewport(viewport);
  if (cpu > 1) await page.emulateCPUThrottling(cpu);
  let told;
  const painted = new Promise((done) => { told = done; });
  await page.exposeFunction('vbPainted', (at) => told(at));
  await page.evaluateOnNewDocument(paintProbe);
  const going = page.goto(url, { waitUntil: 'load' });
  // A page that never paints the board (or case 6 on it) is told by its load and a while after it.
  const at = await Promise.race([painted, going.then(() => new Promise((done) => setTimeout(done, 10000)))]);
  if (tap && at) await (viewport.isMobile ? page.touchscreen.tap(at.x, at.y) : page.mouse.click(at.x, at.y));
  await going;
  if (tap && at) await page.waitForFunction(() => window.tapAnswered !== undefined, { timeout: 5000 }).catch(() => {});
  const times = await page.evaluate(() => ({ painted: window.boardPainted, answered: window.tapAnswered }));
  // A returning player starts a fresh deal, not the one this visit kept.
  await page.evaluate(() => localStorage.clear());
  await page.close();
  return times;
}

// A first visit (no cache, no worker) or a returning one (the same context visited once before: its
// worker, HTTP cache and compiled code), in a context of its own.
async function measured(browser, url, { returning, ...how }) {
  const context = await browser.createBrowserContext();
  try {
    if (returning) {
      const page = await context.newPage();
      await page.goto(url, { waitUntil: 'load' });
      // The game's page has a worker to wait for; the bare page none.
      if (how.tap) await page.evaluate(() => navigator.serviceWorker.ready);
      await page.waitForNetworkIdle();
      await page.evaluate(() => localStorage.clear());
      await page.close();
    }
    return await visit(context, url, how);
  } finally {
    await context.close();
  }
}

const spread = (values) => `${ms(median(values))} (${ms(Math.min(...values))} - ${ms(Math.max(...values))})`;

const server = await serve(site, { '/bare.html': ['text/html; charset=utf-8', barePage()] });
const { browser, close } = await launch();
try {
  // Everything the first visit loads, the service worker's copies included, as the server sent it
  // (gzipped where the browser takes it, as a static host does); beside it each file once, gzipped.
  {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    server.sent.length = 0;
    await page.goto(`${server.origin}/?seed=1`, { waitUntil: 'networkidle0' });
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForNetworkIdle();
    const sent = [...server.sent];
    const total = sent.reduce((sum, { bytes }) => sum + bytes, 0);
    const file = (path) => resolve(site, `.${path.endsWith('/') ? `${path}index.html` : path}`);
    const distinct = [...new Set(sent.map(({ path }) => file(path)))];
    const once = distinct.reduce((sum, path) => sum + gzipSync(readFileSync(path), { level: 9 }).length, 0);
    row('first visit, as sent', `${(total / 1024).toFixed(1)} KiB in ${sent.length} answers`,
      `${(once / 1024).toFixed(1)} KiB (${distinct.length} files, each gzipped once)`, '-', '<= 100 KiB',
      total <= 100 * 1024);
    await context.close();
  }

  // Navigation to the board's first paint and to the answer of a tap made at that paint, the page and
  // the bare page taking turns (which goes first alternates), in the main window's size and on a
  // phone, on a first visit and a returning one, at the processor's own speed and slowed four times;
  // median (min - max) of each.
  for (const [screen, viewport] of [
    [`desktop window ${golden.board.width} x ${golden.board.height}`, golden.board],
    ['phone 360 x 740 at 3x', { width: 360, height: 740, deviceScaleFactor: 3, isMobile: true, hasTouch: true }],
  ]) {
    for (const returning of [false, true]) {
      for (const cpu of [1, 4]) {
        const game = [];
        const bare = [];
        for (let run = 0; run < runs; ++run) {
          const how = { viewport, cpu, returning };
          const pages = [
            async () => game.push(await measured(browser, `${server.origin}/?seed=${run}`, { ...how, tap: true })),
            async () => bare.push((await measured(browser, `${server.origin}/bare.html`, how)).painted),
          ];
          for (const take of run % 2 ? pages.reverse() : pages) await take();
        }
        const what = `${screen}, ${returning ? 'returning' : 'first'} visit, ${cpu}x CPU`;
        console.error(`web_bench: ${what} measured`);
        const against = `${spread(bare)} (bare page's first paint, 71 elements, its fonts)`;
        const painted = game.map((times) => times.painted);
        const paintRatio = median(painted) / median(bare);
        row(`${what}: navigation to the board's first paint, median (min - max) of ${runs}`, spread(painted), against,
          paintRatio.toFixed(2), '<= 1.3', cpu === 1 ? paintRatio <= 1.3 : null);
        const answered = game.map((times) => times.answered).filter((time) => time !== undefined);
        const lost = runs - answered.length;
        const answerRatio = answered.length ? median(answered) / median(bare) : Infinity;
        row(`${what}: a tap made at the first paint, to its answer painted (${lost} of ${runs} lost)`,
          answered.length ? spread(answered) : 'none answered', against, answerRatio.toFixed(2),
          cpu === 1 ? '<= 2.0, none lost' : 'none lost', lost === 0 && (cpu > 1 || answerRatio <= 2.0));
      }
    }
  }

  // A click and a key on a case to the next painted frame, over whole games.
  {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(golden.board);
    await page.evaluateOnNewDocument(inputProbe);
    await page.goto(`${server.origin}/?seed=3&test=1`, { waitUntil: 'load' });
    await page.waitForFunction(() => document.getElementById('Image1')?.checkVisibility(), { polling: 'raf' });
    const frame = () => page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    for (let input = 0; input < 2 * runs; ++input) {
      const asked = await page.evaluate(() => document.getElementById('MessageBox').checkVisibility());
      if (asked) {
        await page.click('#MessageBoxNo').catch(() => page.click('#MessageBoxOk'));
      } else if (input % 2) {
        const id = await page.evaluate(() => [...document.querySelectorAll('#Form1 button[id^="Image"], #pl')]
          .find((b) => b.checkVisibility())?.id);
        await page.focus(`#${id}`);
        await page.keyboard.press('Space');
      } else {
        const id = await page.evaluate(() => [...document.querySelectorAll('#Form1 button[id^="Image"], #pl')]
          .find((b) => b.checkVisibility())?.id);
        await page.click(`#${id}`);
      }
      await frame();
    }
    const frames = await page.evaluate(() => window.inputFrames);
    for (const type of ['click', 'keyup']) {
      const times = frames.filter(([t]) => t === type).map(([, time]) => time);
      const worst = Math.max(...times);
      row(`${type === 'click' ? 'a click' : 'a key'} on a case to the next painted frame (${times.length})`,
        `median ${ms(median(times))}`, `worst ${ms(worst)}`, '-', '<= 16 ms', median(times) <= 16);
    }
    await context.close();
  }
} finally {
  await close();
}

// Lighthouse 12.2.3 on the served page with its mobile preset (a phone's screen, a slow processor and
// network simulated) and its desktop one, in a Chromium of its own with a port for it. What each run
// saw last is kept as a picture: the scores say nothing of a board cut off the screen.
{
  const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
  const { default: lighthouse } = await import(require.resolve('lighthouse'));
  const { default: desktop } = await import(require.resolve('lighthouse/core/config/desktop-config.js'));
  const pictures = resolve('build/bench');
  mkdirSync(pictures, { recursive: true });
  for (const [preset, config] of [['mobile', undefined], ['desktop', desktop]]) {
    const { browser: chromium, close: closeChromium } = await launch({ debuggingPort: true });
    try {
      const port = Number(new URL(chromium.wsEndpoint()).port);
      const result = await lighthouse(`${server.origin}/?seed=1`, { port, output: 'json', logLevel: 'error',
        onlyCategories: ['performance', 'accessibility', 'best-practices', 'seo'] }, config);
      for (const category of Object.values(result.lhr.categories)) {
        const score = Math.round(category.score * 100);
        row(`Lighthouse ${result.lhr.lighthouseVersion} ${preset}: ${category.title}`, String(score), '-', '-', '100',
          score === 100);
      }
      const failed = Object.values(result.lhr.audits).filter((a) => a.score !== null && a.score < 1 &&
        a.scoreDisplayMode !== 'informative' && a.scoreDisplayMode !== 'manual').map((a) => a.id);
      console.error(`Lighthouse ${preset}: audits below full marks: ${failed.join(', ') || 'none'}`);
      const shot = result.lhr.audits['final-screenshot']?.details?.data;
      if (shot) {
        const [, type, data] = shot.match(/^data:image\/(\w+);base64,(.*)$/);
        const file = resolve(pictures, `lighthouse-${preset}.${type === 'jpeg' ? 'jpg' : type}`);
        writeFileSync(file, Buffer.from(data, 'base64'));
        console.error(`Lighthouse ${preset}: its final screenshot is ${file}`);
      } else {
        console.error(`Lighthouse ${preset}: no final screenshot`);
      }
    } finally {
      await closeChromium();
    }
  }
}
await server.stop();
for (const line of rows) console.log(line);
