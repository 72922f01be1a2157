// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
// The page while its program starts: presses made before it has taken over
// are played once it has, and each way it can fail to start is told on the
// page. SHOTS, when set, names a folder for a screenshot of each failure.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import {
  launch, lineOf, picturesDecoded, pointer, serve, shownControls, touch, windowState,
} from './page_driver.mjs';

let browser;
let site;

before(async () => {
  browser = await launch();
  site = await serve(process.env.SCRIPTED_SITE);
});
after(async () => {
  await browser.close();
  site.close();
});

// A page that never answers fails its test rather than holding the suite.
const kLimit = { timeout: 60000 };
const kDesk = { width: 800, height: 600, deviceScaleFactor: 1 };
const kPhone = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };

// Each page in a context of its own: one that a visit's service worker
// already serves would not ask the network for what a test answers.
async function freshPage(viewport) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  page.close = () => context.close();
  return page;
}

// Opens the page with the program's code held back until `release` is
// called; resolves once the title is on show.
async function openHeld(viewport) {
  const page = await freshPage(viewport);
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.setRequestInterception(true);
  let held;
  const asked = new Promise((resolve) => {
    page.on('request', (request) => {
      if (request.url().endsWith('/miracorte.wasm')) {
        held = request;
        resolve();
      } else {
        request.continue();
      }
    });
  });
  await page.goto(`${site.url}?rolls=0.005`);
  await page.waitForSelector('body[data-shown="true"]');
  await asked;
  await picturesDecoded(page);
  return { page, errors, release: () => held.continue() };
}

async function takenOver(page) {
  await page.waitForSelector('body[data-ready="true"]');
  // The kept presses are played just after the takeover.
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve)));
}

const kHands = [
  { name: 'a click', viewport: kDesk, startGame: (page) => pointer.startGame(page) },
  { name: 'a tap', viewport: kPhone, startGame: (page) => touch.startGame(page) },
  { name: 'Space', viewport: kDesk, startGame: (page) => page.keyboard.press('Space') },
];

for (const hand of kHands) {
  test(`${hand.name} on start before the program has taken over starts the game once it has`, kLimit, async () => {
    const { page, errors, release } = await openHeld(hand.viewport);
    await hand.startGame(page);
    assert.equal(await page.evaluate(() => document.body.dataset.ready), undefined, 'taken over too soon');
    assert.match(await page.$eval('#start-waiting[role="status"]', (line) => line.textContent), /じゅんび中/);
    release();
    await takenOver(page);
    const state = await windowState(page);
    assert.deepEqual(shownControls(state).filter((name) => /^(pic|Image|Frame)/.test(name)), ['Frame1', 'pic1']);
    assert.equal(await page.$('#start-waiting'), null);
    // The stage's picture came before the takeover: it shows at once.
    assert.equal(await page.$eval('[data-control="pic1"] img', (image) => image.complete && image.naturalWidth > 0), true);
    assert.deepEqual(errors, []);
    await page.close();
  });
}

test('two early clicks are played in order, each once: start, then the message button where it will be', kLimit, async () => {
  const { page, release } = await openHeld(kDesk);
  await pointer.startGame(page);
  const message = await page.evaluate(() => {
    const row = JSON.parse(globalThis.miracorteWindow).controls.find((control) => control.name === 'comMsg');
    const client = document.querySelector('.client').getBoundingClientRect();
    return { x: client.left + row.left + row.width / 2, y: client.top + row.top + row.height / 2 };
  });
  await page.mouse.click(message.x, message.y);
  release();
  await takenOver(page);
  assert.equal(lineOf(await windowState(page)), 'ルールは知ってますよね？▼');
  await page.close();
});

// Each failure, the way a player meets it; `text` is what the alert says.
const kFailures = [
  { name: 'the code missing from the site', shot: 'no-code', answer: { '/miracorte.wasm': { status: 404 } },
    text: /miracorte\.wasm がサイトにありません（HTTP 404）/ },
  { name: 'the script missing from the site', shot: 'no-script-file', answer: { '/miracorte.js': { status: 404 } },
    text: /miracorte\.js がサイトにありません（HTTP 404）/ },
  { name: 'the line lost while the code comes', shot: 'unreachable', answer: { '/miracorte.wasm': 'abort' },
    text: /miracorte\.wasm を受け取れませんでした。ネットワークにつながっているか/ },
  { name: 'the code damaged', shot: 'broken-code',
    answer: { '/miracorte.wasm': { status: 200, contentType: 'application/wasm', body: 'not a program' } },
    text: /miracorte\.wasm を読み込めませんでした/ },
  { name: 'a browser without WebAssembly exception handling', shot: 'unsupported', answer: {},
    unsupported: true, text: /例外処理に対応していない/ },
];

for (const failure of kFailures) {
  test(`${failure.name}: the page says so and what to do`, kLimit, async () => {
    const page = await freshPage(kDesk);
    const asked = [];
    if (failure.unsupported) {
      await page.evaluateOnNewDocument(() => {
        WebAssembly.validate = () => false;
      });
    }
    await page.setRequestInterception(true);
    page.on('request', (request) => {
      const path = new URL(request.url()).pathname;
      asked.push(path);
      if (failure.answer[path] === 'abort') request.abort('internetdisconnected');
      else if (failure.answer[path]) request.respond(failure.answer[path]);
      else request.continue();
    });
    await page.goto(site.url);
    const alert = await page.waitForSelector('[role="alert"]');
    assert.match(await alert.evaluate((box) => box.textContent), failure.text);
    assert.equal(await page.evaluate(() => document.querySelector('#desk').inert), true, 'the title still looks pressable');
    assert.equal(await page.evaluate(() => document.body.dataset.ready), undefined);
    if (failure.unsupported) {
      assert.deepEqual(asked.filter((path) => /^\/miracorte\./.test(path)), [], 'fetched the program all the same');
    }
    if (process.env.SHOTS) await page.screenshot({ path: join(process.env.SHOTS, `${failure.shot}.png`) });
    await page.close();
  });
}

test('a picture that does not come shows its control\'s name in its place', kLimit, async () => {
  const page = await freshPage(kDesk);
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (/\/Image1(@2x)?\.gif$/.test(request.url())) request.respond({ status: 404 });
    else request.continue();
  });
  await page.goto(site.url);
  await page.waitForSelector('body[data-ready="true"]');
  const start = await page.$eval('[data-control="Image1"]', (image) => ({
    alt: image.alt, label: image.getAttribute('aria-label'), missing: image.classList.contains('missing'),
  }));
  assert.deepEqual(start, { alt: 'ゲームスタート', label: 'ゲームスタート', missing: true });
  if (process.env.SHOTS) await page.screenshot({ path: join(process.env.SHOTS, 'missing-picture.png') });
  await page.close();
});

test('without JavaScript the page says it needs it', kLimit, async () => {
  const page = await freshPage(kDesk);
  await page.setJavaScriptEnabled(false);
  await page.goto(site.url);
  const line = await page.$eval('.no-script', (element) => ({
    text: element.textContent, shown: element.checkVisibility(),
  }));
  assert.equal(line.shown, true);
  assert.match(line.text, /JavaScript を有効に/);
  if (process.env.SHOTS) await page.screenshot({ path: join(process.env.SHOTS, 'no-javascript.png') });
  await page.close();
});
