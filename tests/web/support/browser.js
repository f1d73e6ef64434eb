// Debian's Chromium or Firefox ESR, driven by puppeteer-core (Chromium over its DevTools protocol,
// Firefox over WebDriver BiDi), as VALIMBO_BROWSER says; nothing is downloaded. VALIMBO_BROWSER_PATH
// names another build of that browser (an older release, say). The browser speaks Russian, as the
// game does, unless launched in another language, and reaches no host but this machine: a link that leaves the game opens its tab and goes
// nowhere.
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

export const browserName = process.env.VALIMBO_BROWSER ?? 'chromium';
const executablePath = process.env.VALIMBO_BROWSER_PATH ||
  { chromium: '/usr/bin/chromium', firefox: '/usr/bin/firefox-esr' }[browserName];

const chromiumFlags = [
  '--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync',
  // Every name but this machine's resolves to nothing.
  '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
];

// Launches the browser with a profile of its own; close() ends it and removes the profile.
// debuggingPort: Chromium listens on a port of its own choosing for another client (Lighthouse).
// language: the browser's own language and the one it asks pages for, as a language code.
export async function launch({ debuggingPort = false, language = 'ru' } = {}) {
  const profile = await mkdtemp(join(tmpdir(), `valimbo-${browserName}-`));
  const region = `${language}-${language === 'en' ? 'US' : language.toUpperCase()}`;
  let browser;
  if (browserName === 'chromium') {
    const args = [...chromiumFlags, `--lang=${region}`, `--accept-lang=${region},${language}`,
      `--user-data-dir=${profile}`];
    if (debuggingPort) args.push('--remote-debugging-port=0');
    // Chromium's sandbox cannot start as root; as anyone else it stays on.
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    browser = await puppeteer.launch({ browser: 'chrome', executablePath, headless: true,
      args, env: { ...process.env, LANGUAGE: language } });
  } else if (browserName === 'firefox') {
    browser = await puppeteer.launch({
      // Every tab is sized by openTab, none by puppeteer (see sizeFirefoxTab).
      browser: 'firefox', executablePath, headless: true, userDataDir: profile, defaultViewport: null,
      extraPrefsFirefox: {
        'intl.accept_languages': `${region}, ${language}`,
        'intl.locale.requested': region,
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
// error: console errors, uncaught exceptions and failed requests. mobile: Chromium's phone viewport,
// which honours the page's viewport tag and widens to content wider than the screen (Firefox's
// desktop build has none: there the tab is only sized and touched).
export async function openTab(browser, { width = 800, height = 700, ratio = 1, touch = false, mobile = false } = {}) {
  const page = await browser.newPage();
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(`console: ${message.text()}`);
  });
  page.on('pageerror', (error) => errors.push(`exception: ${error.message}`));
  // A request the browser gave up (net::ERR_ABORTED, NS_BINDING_ABORTED) had no answer refused or lost:
  // Firefox reports so the icons still loading when a test reloads the tab or goes elsewhere.
  page.on('requestfailed', (request) => {
    const reason = request.failure()?.errorText ?? '';
    if (!/^(net::ERR_ABORTED|NS_BINDING_ABORTED)$/.test(reason)) errors.push(`request failed: ${request.url()} (${reason})`);
  });
  if (browserName === 'firefox') {
    await sizeFirefoxTab(browser, page, { width, height, ratio, touch: touch || mobile });
    // puppeteer-core 24's BiDi keyboard knows the space bar by its character alone, not by its name.
    for (const method of ['down', 'up', 'press']) {
      const send = page.keyboard[method].bind(page.keyboard);
      page.keyboard[method] = (key, options) => send(key === 'Space' ? ' ' : key, options);
    }
  } else {
    await page.setViewport(chromiumViewport({ width, height, ratio, touch, mobile }));
  }
  return { page, errors };
}

// The tab resized as a phone turned: the same pixel ratio and touch, the new size.
export async function resizeTab(page, { width, height, ratio = 1, touch = false, mobile = false }) {
  if (browserName === 'firefox') {
    await page.mainFrame().browsingContext.setViewport({ viewport: { width, height }, devicePixelRatio: ratio });
  } else {
    await page.setViewport(chromiumViewport({ width, height, ratio, touch, mobile }));
  }
}

// Chromium's viewport for a tab: a phone's (isMobile, touch) where mobile, else a window's.
function chromiumViewport({ width, height, ratio, touch, mobile }) {
  const screen = { width, height, deviceScaleFactor: ratio };
  return mobile ? { ...screen, isMobile: true, hasTouch: true } : { ...screen, isMobile: false, hasTouch: touch };
}

// puppeteer-core's setViewport sends Firefox a screen orientation with the size, a command that
// Firefox ESR 140 does not know (and the page never reads). The tab's own BiDi commands, through
// puppeteer's browsing context of its main frame, set the size and the pixel ratio (ESR 140 and 153
// both know them), and touch emulation where the browser has it; where it has not, taps are still
// sent as touch input, and the output says so once.
let toldNoTouch = false;
async function sizeFirefoxTab(browser, page, { width, height, ratio, touch }) {
  const context = page.mainFrame().browsingContext;
  await context.setViewport({ viewport: { width, height }, devicePixelRatio: ratio });
  if (!touch) return;
  await context.setTouchOverride(1).catch(async (error) => {
    if (!/unknown command|unsupported operation/.test(error.message)) throw error;
    if (!toldNoTouch) {
      toldNoTouch = true;
      console.log(`${await browser.version()} cannot emulate a touch screen (no emulation.setTouchOverride):` +
        ' taps are sent as touch input to a page that has no touch points');
    }
  });
}
