// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
// The page's start on a slow network, as a new player meets it: when the
// start button is drawn, when the program takes over, and what a click on
// start brings when it comes at once (as soon as the button is drawn) or
// at the takeover: the first line, and for how long the stage or a hand
// button showed without its picture.
//   node web/bench/slow_start.mjs [build/web/site ...]
// ROUNDS (3), KBPS (400; 0 for the network as it is), LATENCY (400 ms), CPU (1: slowed that many times),
// PAGE_CLICK (ms: the page clicks start itself that long after the button
// is drawn, for a CPU so slow that a click from outside comes too late).
// The click at the takeover always comes from outside.
import { launch, serve } from '../tests/page_driver.mjs';

const kSites = process.argv.length > 2 ? process.argv.slice(2) : ['build/web/site'];
const kRounds = Number(process.env.ROUNDS || 3);
const kKbps = Number(process.env.KBPS || 400);
const kLatency = Number(process.env.LATENCY || 400);
const kCpu = Number(process.env.CPU || 1);
const kPageClick = process.env.PAGE_CLICK === undefined ? null : Number(process.env.PAGE_CLICK);
// How long a click may go unanswered before it counts as lost.
const kLost = 30000;

// Put into the page before it loads: times from the start of the
// navigation, and each frame in which a picture on show had not come.
function probe(pageClick) {
  const shown = (name) => {
    const element = document.querySelector(`[data-control="${name}"]`);
    return element && element.checkVisibility({ visibilityProperty: true }) ? element : null;
  };
  const drawn = (image) => image && image.currentSrc && image.complete && image.naturalWidth > 0;
  const times = { blankFrames: 0, blankFrom: null, blankUntil: null };
  // The events a mouse click on the start button gives, in their order.
  const clickStart = (start) => {
    const box = start.getBoundingClientRect();
    const at = { clientX: box.left + box.width / 2, clientY: box.top + box.height / 2, bubbles: true,
      cancelable: true, pointerType: 'mouse', button: 0, isPrimary: true };
    times.clicked = performance.now();
    for (const type of ['pointermove', 'pointerdown', 'pointerup', 'click']) {
      const target = document.elementFromPoint(at.clientX, at.clientY);
      target.dispatchEvent(type === 'click' ? new MouseEvent(type, at) : new PointerEvent(type, at));
    }
  };
  globalThis.startTimes = times;
  const frame = () => {
    const now = performance.now();
    const start = shown('Image1');
    if (times.button === undefined && start && drawn(start)) {
      times.button = now;
      if (pageClick !== null) setTimeout(() => clickStart(start), pageClick);
    }
    if (times.takeover === undefined && document.body?.dataset.ready === 'true') times.takeover = now;
    const line = shown('lblMsg');
    if (times.line === undefined && line && line.textContent.trim()) times.line = now;
    const blank = ['pic1', 'gu(0)', 'ty(2)', 'pa(1)'].some((name) => {
      const element = shown(name);
      return element && !drawn(element.querySelector('img'));
    });
    if (blank) {
      times.blankFrames += 1;
      times.blankFrom ??= now;
      times.blankUntil = now;
    }
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
}

async function round(browser, url, clickAt) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 800, height: 600, deviceScaleFactor: 1 });
  const session = await page.createCDPSession();
  await session.send('Network.enable');
  await session.send('Network.setCacheDisabled', { cacheDisabled: true });
  if (kKbps > 0) {
    await session.send('Network.emulateNetworkConditions', {
      offline: false, latency: kLatency, downloadThroughput: (kKbps * 1000) / 8, uploadThroughput: (kKbps * 1000) / 8,
    });
  }
  if (kCpu > 1) await session.send('Emulation.setCPUThrottlingRate', { rate: kCpu });
  const byPage = clickAt === 'button' && kPageClick !== null;
  await page.evaluateOnNewDocument(probe, byPage ? kPageClick : null);
  page.goto(url).catch(() => {});
  const moment = clickAt === 'button' ? 'globalThis.startTimes?.button !== undefined'
    : 'globalThis.startTimes?.takeover !== undefined';
  await page.waitForFunction(moment, { timeout: 60000, polling: 'raf' });
  let clicked;
  if (!byPage) {
    const box = await page.evaluate(() => {
      const rect = document.querySelector('[data-control="Image1"]').getBoundingClientRect();
      return { x: rect.left + rect.width / 2, y: rect.top + rect.height / 2 };
    });
    await page.mouse.move(box.x, box.y);
    await page.mouse.click(box.x, box.y);
    clicked = await page.evaluate(() => performance.now());
  }
  await page.waitForFunction('globalThis.startTimes?.line !== undefined', { timeout: kLost, polling: 'raf' })
    .catch(() => {});
  // Until every picture on show has come, for a picture still missing
  // after the line.
  await page.waitForFunction(`(() => {
    const times = globalThis.startTimes;
    return times.line !== undefined && performance.now() - (times.blankUntil ?? 0) > 500;
  })()`, { timeout: kLost, polling: 'raf' }).catch(() => {});
  const times = await page.evaluate(() => globalThis.startTimes);
  await context.close();
  return { clicked, ...times };
}

const ms = (value) => (value === undefined || value === null ? '—' : `${(value / 1000).toFixed(2)} s`);
const median = (values) => {
  const known = values.filter((value) => value !== undefined && value !== null).sort((a, b) => a - b);
  return known.length ? known[Math.floor((known.length - 1) / 2)] : undefined;
};

const browser = await launch();
const network = kKbps > 0 ? `${kKbps} kbit/s, ${kLatency} ms latency` : 'the network as it is';
const early = kPageClick === null ? '' : `; the early click by the page ${kPageClick} ms after the button`;
console.log(`${network}, cache off, CPU slowed ${kCpu}×${early}; ${kRounds} rounds each; `
  + 'times from the start of the navigation');
for (const folder of kSites) {
  const site = await serve(folder);
  for (const clickAt of ['button', 'takeover']) {
    const rounds = [];
    for (let n = 0; n < kRounds; ++n) rounds.push(await round(browser, site.url, clickAt));
    const lost = rounds.filter((r) => r.line === undefined).length;
    const blank = rounds.map((r) => (r.blankFrames ? r.blankUntil - r.blankFrom : 0));
    console.log(`${folder}, start clicked as soon as the ${clickAt === 'button' ? 'button is drawn' : 'program takes over'}:`);
    console.log(`  button drawn ${ms(median(rounds.map((r) => r.button)))}, takeover ${ms(median(rounds.map((r) => r.takeover)))}, `
      + `clicked ${ms(median(rounds.map((r) => r.clicked)))}, first line ${ms(median(rounds.map((r) => r.line)))} `
      + `(medians; clicks lost ${lost} of ${rounds.length})`);
    console.log(`  stage or hand button without its picture: ${blank.map((b) => ms(b)).join(', ')} `
      + `(frames: ${rounds.map((r) => r.blankFrames).join(', ')})`);
  }
  site.close();
}
await browser.close();
