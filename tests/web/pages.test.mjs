// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
// The two ways the page ships: the folder on a static server, with the
// double-density pictures on dense screens; the single file from disk.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { pathToFileURL } from 'node:url';
import { launch, lineOf, openPage, pointer, serve, windowState } from './page_driver.mjs';

let browser;
let site;

before(async () => {
  browser = await launch();
  site = await serve(process.env.SITE);
});
after(async () => {
  await browser.close();
  site.close();
});

// Every picture on show: the file it was drawn from and its size on the page.
async function shownPictures(page) {
  return page.evaluate(() => [...document.querySelectorAll('img.picture')].filter((img) => img.checkVisibility({ visibilityProperty: true }))
    .map((img) => ({
      file: decodeURIComponent(img.currentSrc.split('/').pop()),
      size: [img.width, img.height],
    })));
}

const kDensities = [
  { ratio: 1, suffix: '' },
  { ratio: 2, suffix: '@2x' },
  { ratio: 3, suffix: '@2x' },
];
// The sizes at 1x, which every density keeps.
const sizes = [];

for (const density of kDensities) {
  test(`at ${density.ratio} device pixels to the pixel, the pictures come from the ${density.suffix || '1x'} files`,
    async () => {
      const page = await openPage(browser, site.url,
        { width: 800, height: 600, deviceScaleFactor: density.ratio });
      await page.evaluate(() => Promise.all([...document.images].map((img) => img.decode().catch(() => {}))));
      const pictures = await shownPictures(page);
      assert.equal(pictures.length, 3);
      for (const picture of pictures) {
        assert.match(picture.file, new RegExp(`^[A-Za-z0-9]+${density.suffix}\\.(gif|jpg)$`));
      }
      if (density.ratio === 1) sizes.push(...pictures.map((picture) => picture.size));
      assert.deepEqual(pictures.map((picture) => picture.size), sizes);
      await page.close();
    });
}

test('the window drawn as the page opens is the one the program takes over', async () => {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(() => {
    const watch = new MutationObserver(() => {
      const drawn = document.querySelector('.window');
      if (drawn && !globalThis.drawnEarly) {
        globalThis.drawnEarly = drawn;
        globalThis.readyEarly = document.body.dataset.ready ?? 'not yet';
        watch.disconnect();
      }
    });
    watch.observe(document, { childList: true, subtree: true });
  });
  await page.goto(site.url);
  await page.waitForSelector('body[data-ready="true"]');
  assert.deepEqual(await page.evaluate(() => [globalThis.drawnEarly?.isConnected, globalThis.readyEarly]), [true, 'not yet']);
  await page.close();
});

test('the single file plays from disk and asks for nothing', async () => {
  const page = await browser.newPage();
  const requests = [];
  page.on('request', (request) => requests.push(request.url().slice(0, 40)));
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.goto(pathToFileURL(process.env.SINGLE).href);
  await page.waitForSelector('body[data-ready="true"]');
  assert.equal(await page.evaluate(() => document.fonts.check('12px "MiraCorte PGothic"', 'ミラコルテ')), true);
  await pointer.startGame(page);
  await pointer.press(page, 'comMsg');
  assert.equal(lineOf(await windowState(page)), 'ルールは知ってますよね？▼');
  const broken = await page.evaluate(() => [...document.querySelectorAll('img')]
    .filter((img) => img.checkVisibility({ visibilityProperty: true }) && img.naturalWidth === 0).length);
  assert.equal(broken, 0);
  assert.deepEqual(requests.filter((url) => !url.startsWith('file:') && !url.startsWith('data:')), []);
  assert.deepEqual(errors, []);
  await page.close();
});
