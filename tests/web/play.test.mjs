// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
// Whole matches played on the page in headless Chromium: by pointer to each
// ending, by keyboard alone, by touch on a phone-sized screen.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import {
  kLossLine, kWinLine, keyboard, launch, lineOf, openPage, playUntil, pointer, serve, shownControls, touch,
  windowState,
} from './page_driver.mjs';

const kScriptedSite = process.env.SCRIPTED_SITE;
const kSite = process.env.SITE;
let browser;
let scripted;
let real;

before(async () => {
  browser = await launch();
  scripted = await serve(kScriptedSite);
  real = await serve(kSite);
});
after(async () => {
  await browser.close();
  scripted.close();
  real.close();
});

const kGaugeFull = 169;
const kTitle = ['Image1', 'Image3'];

// A roll of 1 wins with rock, a roll of 100 loses with it.
const kEndings = [
  { name: 'five wins end the match', rolls: '0.005', last: kWinLine },
  { name: 'five losses end the game', rolls: '0.995', last: kLossLine },
];

for (const ending of kEndings) {
  test(`by pointer, ${ending.name} and the title comes back`, async () => {
    const page = await openPage(browser, `${scripted.url}?rolls=${ending.rolls}`);
    assert.deepEqual(shownControls(await windowState(page)), kTitle);
    await pointer.startGame(page);
    const start = await windowState(page);
    assert.deepEqual(shownControls(start).filter((n) => n.startsWith('pic') || n.startsWith('Image')), ['pic1']);
    const widths = { player: new Set(), opponent: new Set() };
    await playUntil(page, pointer, (state) => {
      widths.player.add(state['pLife(0)'].width);
      widths.opponent.add(state['tLife(1)'].width);
      return lineOf(state) === ending.last;
    });
    // The loser's bar loses a fifth a life; the winner's stays full.
    const [loser, winner] = ending.last === kWinLine ? ['opponent', 'player'] : ['player', 'opponent'];
    assert.deepEqual([...widths[loser]].slice(0, 5), [169, 135, 101, 68, 34]);
    assert.deepEqual([...widths[winner]], [kGaugeFull]);
    await pointer.press(page, 'comMsg');
    assert.deepEqual(shownControls(await windowState(page)), [], 'the panel and stage are gone');
    const corner = await page.evaluate(() => {
      const box = document.querySelector('.client').getBoundingClientRect();
      return { x: box.left + 3, y: box.top + 3 };
    });
    await page.mouse.move(corner.x, corner.y);
    assert.deepEqual(shownControls(await windowState(page)), kTitle);
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}

// Every throw wins, so one match runs through all six stage pictures.
test('a match by touch on a phone, the window scaled down whole', async () => {
  const viewports = [
    { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true },
  ];
  for (const viewport of viewports) {
    const page = await openPage(browser, `${scripted.url}?rolls=0.005`, viewport);
    const box = await page.evaluate(() => {
      const rect = document.querySelector('.window').getBoundingClientRect();
      return { left: rect.left, top: rect.top, right: rect.right, bottom: rect.bottom };
    });
    assert.ok(box.left >= 0 && box.top >= 0, JSON.stringify(box));
    assert.ok(box.right <= viewport.width + 0.5 && box.bottom <= viewport.height + 0.5, JSON.stringify(box));
    await touch.startGame(page);
    const seen = new Set();
    await playUntil(page, touch, (state) => {
      for (const name of ['pic1', 'pic2', 'pic3', 'pic4', 'pic5', 'pic6']) if (state[name].shown) seen.add(name);
      return lineOf(state) === kWinLine;
    });
    assert.equal(seen.size, 6, [...seen].join());
    assert.deepEqual(page.errors, []);
    await page.close();
  }
});

test('the window fits the screen again when the screen turns or grows', async () => {
  const page = await openPage(browser, scripted.url);
  const windowBox = () => page.evaluate(() => {
    const rect = document.querySelector('.window').getBoundingClientRect();
    return { right: rect.right, bottom: rect.bottom, width: rect.width };
  });
  const fullWidth = (await windowBox()).width;
  for (const viewport of [{ width: 390, height: 844 }, { width: 844, height: 390 }]) {
    await page.setViewport({ ...viewport, deviceScaleFactor: 1 });
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    const box = await windowBox();
    assert.ok(box.right <= viewport.width + 0.5 && box.bottom <= viewport.height + 0.5, JSON.stringify(box));
  }
  await page.setViewport({ width: 800, height: 600, deviceScaleFactor: 1 });
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  assert.equal((await windowBox()).width, fullWidth, 'back at one CSS pixel per pixel');
  await page.close();
});

test('a match by keyboard alone, on the page as shipped', async () => {
  const page = await openPage(browser, real.url);
  const usedPointer = [];
  await page.exposeFunction('notePointer', (type) => usedPointer.push(type));
  await page.evaluate(() => document.addEventListener('pointerdown', (e) => notePointer(e.type), true));
  assert.equal(await page.evaluate(() => document.activeElement.dataset.control), 'Image1');
  await keyboard.startGame(page);
  assert.ok((await windowState(page)).Frame1.shown);
  await playUntil(page, keyboard, (state) => [kWinLine, kLossLine].includes(lineOf(state)));
  await keyboard.press(page, 'comMsg');
  assert.deepEqual(shownControls(await windowState(page)), []);
  // A key where no control can take it brings the title back, focused.
  await page.keyboard.press('Tab');
  assert.deepEqual(shownControls(await windowState(page)), kTitle);
  assert.equal(await page.evaluate(() => document.activeElement.dataset.control), 'Image1');
  assert.deepEqual(usedPointer, []);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the Tab order runs over what the pointer could press, as on the desktop', async () => {
  const page = await openPage(browser, `${scripted.url}?rolls=0.005`);
  const focusedAfterTabs = async (count) => {
    const names = [];
    for (let i = 0; i < count; ++i) {
      await page.keyboard.press('Tab');
      names.push(await page.evaluate(() => document.activeElement.dataset.control));
    }
    return names;
  };
  assert.deepEqual(await focusedAfterTabs(3), ['Image3', 'Image1', 'Image3']);
  await keyboard.startGame(page);
  await playUntil(page, keyboard, (state) => state['gu(0)'].enabled);
  assert.deepEqual(await focusedAfterTabs(3), ['pa(1)', 'ty(2)', 'gu(0)']);
  await page.close();
});
