// What every browser test file stands on: the built site served by our own server, one browser for
// the file, a fresh tab for each test, and no error in any tab.
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { resolve } from 'node:path';
import { after, before } from 'node:test';
import { launch, openTab } from './browser.js';
import { serve } from './server.js';

export const siteRoot = resolve(process.env.VALIMBO_SITE ?? 'build/web/test-site');

// The phones the tests play on, [what, tab, the layout]: in Chromium real phone viewports (isMobile,
// touch), in Firefox tabs of the same size with touch. The first two are where whole games are played.
export const phones = [
  ['an upright phone', { width: 360, height: 740, ratio: 3, mobile: true }, 'upright'],
  ['a sideways phone', { width: 740, height: 360, ratio: 3, mobile: true }, 'sideways'],
  ['a large phone upright', { width: 390, height: 844, ratio: 3, mobile: true }, 'upright'],
  ['a large phone sideways', { width: 844, height: 390, ratio: 3, mobile: true }, 'sideways'],
  ['a small phone upright', { width: 320, height: 480, ratio: 2, mobile: true }, 'upright'],
  ['a small phone sideways', { width: 480, height: 320, ratio: 2, mobile: true }, 'sideways'],
];
export const playingPhones = phones.slice(0, 2);

// Call at the top of a test file; the returned object is filled in before the first test. language: the
// browser's own, as launch takes it.
export function session({ language } = {}) {
  const s = { origin: '', server: null, browser: null, tabs: [] };
  before(async () => {
    assert.ok(existsSync(resolve(siteRoot, 'index.html')),
      `no page in ${siteRoot}: build it first with "bash scripts/web build"`);
    s.server = await serve(siteRoot);
    s.origin = s.server.origin;
    s.launched = await launch({ language });
    s.browser = s.launched.browser;
  });
  after(async () => {
    await s.launched?.close();
    await s.server?.stop();
  });
  // A new tab; its errors are checked by noErrors. It starts as a new player's: the games other tabs
  // kept in the browser's storage are dropped at its first page (its reloads take up its own).
  // languages: the browser's preferred languages as its pages see them, where not its own Russian;
  // shared: the tab finds what the other tabs kept (a second tab of the same player).
  s.tab = async ({ languages, shared = false, ...options } = {}) => {
    const tab = await openTab(s.browser, options);
    if (languages) {
      await tab.page.evaluateOnNewDocument((list) => {
        Object.defineProperty(navigator, 'languages', { get: () => list });
        Object.defineProperty(navigator, 'language', { get: () => list[0] });
      }, languages);
    }
    if (!shared) await tab.page.evaluateOnNewDocument(() => {
      try {
        if (sessionStorage.getItem('valimbo-tab')) return;
        sessionStorage.setItem('valimbo-tab', '1');
        for (const key of Object.keys(localStorage)) if (key.startsWith('valimbo-game')) localStorage.removeItem(key);
      } catch {
        // A page whose storage is off keeps nothing to drop.
      }
    });
    s.tabs.push(tab);
    return tab;
  };
  return s;
}

// Ends a test: the tab reported no error, and is closed.
export async function noErrors(tab) {
  const { errors } = tab;
  await tab.page.close().catch(() => {});
  assert.deepEqual(errors, [], 'the page reported errors');
}
