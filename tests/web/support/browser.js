// Debian's Chromium or Firefox ESR, driven by puppeteer-core (Chromium over its DevTools protocol,
// Firefox over WebDriver BiDi), as VALIMBO_BROWSER says; nothing is downloaded. The browser speaks
// Russian, as the game does, and reaches no host but this machine: a link that leaves the game
// opens its tab and goes nowhere.
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

export const browserName = process.env.VALIMBO_BROWSER ?? 'chromium';

const chromiumFlags = [
  '--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--lang=ru-RU', '--accept-lang=ru-RU,ru',
  // Every name but this machine's resolves to nothing.
  '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
];

// Launches the browser with a profile of its own; close() ends it and removes the profile.
// debuggingPort: Chromium listens on a port of its own choosing for another client (Lighthouse).
export async function launch({ debuggingPort = false } = {}) {
  const profile = await mkdtemp(join(tmpdir(), `valimbo-${browserName}-`));
  let browser;
  if (browserName === 'chromium') {
    const args = [...chromiumFlags, `--user-data-dir=${profile}`];
    if (debuggingPort) args.push('--remote-debugging-port=0');
    // Chromium's sandbox cannot start as root; as anyone else it stays on.
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    browser = await puppeteer.launch({ browser: 'chrome', executablePath: '/usr/bin/chromium', headless: true,
      args, env: { ...process.env, LANGUAGE: 'ru' } });
  } else if (browserName === 'firefox') {
    browser = await puppeteer.launch({
      browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true, userDataDir: profile,
      extraPrefsFirefox: {
        'intl.accept_languages': 'ru-RU, ru',
        'intl.locale.requested': 'ru-RU',
        // Every address but this machine's goes to a proxy that is not there.
        'network.proxy.type': 1,
        'network.proxy.http': '127.0.0.1',
        'network.proxy.http_port': 9,
        'network.proxy.ssl': '127.0.0.1',
        'network.proxy.ssl_port': 9,
        'network.proxy.no_proxies_on': '127.0.0.1',
        'network.proxy.allow_hijacking_localhost': false,
      },
    });
  } else {
    throw new Error(`VALIMBO_BROWSER is "${browserName}": chromium or firefox`);
  }
  return {
    browser,
    async close() {
      await browser.close().catch(() => {});
      await rm(profile, { recursive: true, force: true });
    },
  };
}

// A new tab of the size given, at this device pixel ratio, that keeps what the page reported as an
// error: console errors, uncaught exceptions and failed requests.
export async function openTab(browser, { width = 800, height = 700, ratio = 1, touch = false } = {}) {
  const page = await browser.newPage();
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(`console: ${message.text()}`);
  });
  page.on('pageerror', (error) => errors.push(`exception: ${error.message}`));
  page.on('requestfailed', (request) => errors.push(`request failed: ${request.url()}`));
  await page.setViewport({ width, height, deviceScaleFactor: ratio, hasTouch: touch, isMobile: false });
  return { page, errors };
}
