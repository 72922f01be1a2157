// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
// Every picture region of the page at 1x against the desktop window's own
// pixels, in the same two moments: the title, and the line after the first
// (won) throw. The desktop's come from its window_screenshots tool.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launch, openPage, picturesDecoded, playUntil, pointer, serve } from './page_driver.mjs';

const kDesktopTool = process.env.DESKTOP_SCREENSHOTS;
const kDiffs = process.env.PICTURE_DIFFS || join(tmpdir(), 'miracorte-picture-diffs');
// A channel may differ by this much: the two decoders round differently.
const kTolerance = 8;

let browser;
let scripted;
let desktop;

before(async () => {
  browser = await launch();
  scripted = await serve(process.env.SCRIPTED_SITE);
  desktop = mkdtempSync(join(tmpdir(), 'miracorte-desktop-'));
  execFileSync(kDesktopTool, [desktop], { stdio: 'ignore' });
  mkdirSync(kDiffs, { recursive: true });
});
after(async () => {
  await browser.close();
  scripted.close();
  rmSync(desktop, { recursive: true, force: true });
});

async function clientShot(page) {
  const box = await page.evaluate(() => {
    const rect = document.querySelector('.client').getBoundingClientRect();
    return { x: rect.left, y: rect.top, width: rect.width, height: rect.height };
  });
  return page.screenshot({ clip: box, encoding: 'base64' });
}

// The pictures on show, each as the rectangle of the client it is drawn in.
async function pictureRegions(page) {
  return page.evaluate(() => {
    const client = document.querySelector('.client').getBoundingClientRect();
    const regions = [{ name: 'background', x: 0, y: 0, width: client.width, height: client.height, whole: true }];
    for (const element of document.querySelectorAll('[data-control]')) {
      const picture = element.matches('.picture') ? element : element.querySelector(':scope > .picture');
      if (!picture || !element.checkVisibility({ visibilityProperty: true })) continue;
      // What shows of it: a holder clips a picture larger than itself.
      const drawn = picture.getBoundingClientRect();
      const holder = element.getBoundingClientRect();
      const left = Math.max(drawn.left, holder.left);
      const top = Math.max(drawn.top, holder.top);
      regions.push({
        name: element.dataset.control, x: left - client.left, y: top - client.top,
        width: Math.min(drawn.right, holder.right) - left, height: Math.min(drawn.bottom, holder.bottom) - top,
        disabled: element.disabled === true,
      });
    }
    return regions;
  });
}

// Compares in a blank page: both PNGs decoded by the browser, region by
// region; each region's differing pixels drawn red on grey.
async function compare(pagePng, desktopPng, regions) {
  const blank = await browser.newPage();
  const result = await blank.evaluate(async (a, b, list, tolerance) => {
    const decode = async (png) => {
      const image = new Image();
      image.src = 'data:image/png;base64,' + png;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, image.width, image.height);
    };
    const [web, desk] = [await decode(a), await decode(b)];
    if (web.width !== desk.width || web.height !== desk.height) {
      return { size: [web.width, web.height, desk.width, desk.height] };
    }
    const rows = [];
    for (const region of list) {
      const canvas = new OffscreenCanvas(region.width, region.height);
      const context = canvas.getContext('2d');
      const diff = context.createImageData(region.width, region.height);
      let differing = 0;
      let worst = 0;
      for (let y = 0; y < region.height; ++y) {
        for (let x = 0; x < region.width; ++x) {
          const at = ((region.y + y) * web.width + region.x + x) * 4;
          let largest = 0;
          for (let c = 0; c < 3; ++c) largest = Math.max(largest, Math.abs(web.data[at + c] - desk.data[at + c]));
          worst = Math.max(worst, largest);
          const out = (y * region.width + x) * 4;
          const grey = web.data[at] * 0.3 + web.data[at + 1] * 0.59 + web.data[at + 2] * 0.11;
          const bad = largest > tolerance;
          if (bad) ++differing;
          diff.data.set(bad ? [255, 0, 0, 255] : [grey / 2 + 64, grey / 2 + 64, grey / 2 + 64, 255], out);
        }
      }
      context.putImageData(diff, 0, 0);
      const blob = await canvas.convertToBlob();
      const bytes = new Uint8Array(await blob.arrayBuffer());
      let binary = '';
      for (const byte of bytes) binary += String.fromCharCode(byte);
      rows.push({ ...region, differing, share: differing / (region.width * region.height), worst, png: btoa(binary) });
    }
    return { rows };
  }, pagePng, desktopPng, regions, kTolerance);
  await blank.close();
  return result;
}

function report(moment, rows) {
  for (const row of rows) {
    writeFileSync(join(kDiffs, `${moment}-${row.name}.png`), Buffer.from(row.png, 'base64'));
    console.log(`${moment} ${row.name}${row.disabled ? ' (disabled)' : ''}: ${row.differing} of `
      + `${row.width * row.height} pixels differ (${(row.share * 100).toFixed(2)} %), largest channel step ${row.worst}`);
  }
}

// The moments of the desktop tool, reached by the same moves on the page.
const kMoments = [
  { name: 'title', pictures: ['Image1', 'Image3', 'background'], reach: async () => {} },
  {
    name: 'game',
    pictures: ['gu(0)', 'pa(1)', 'pic1', 'picGu', 'picTyoteki', 'ty(2)'],
    reach: async (page) => {
      await pointer.startGame(page);
      await playUntil(page, pointer, (state) => state['gu(0)'].enabled);
      await pointer.press(page, 'gu(0)');
      await pointer.press(page, 'comMsg');
      const corner = await page.evaluate(() => {
        const box = document.querySelector('[data-control="pic1"]').getBoundingClientRect();
        return { x: box.left + 10, y: box.top + 10 };
      });
      await page.mouse.move(corner.x, corner.y);
    },
  },
];

for (const moment of kMoments) {
  test(`the pictures of the ${moment.name} match the desktop window's pixels`, async () => {
    const page = await openPage(browser, `${scripted.url}?rolls=0`);
    await moment.reach(page);
    const regions = await pictureRegions(page);
    await picturesDecoded(page);
    const shot = await clientShot(page);
    writeFileSync(join(kDiffs, `${moment.name}-page.png`), Buffer.from(shot, 'base64'));
    const desk = readFileSync(join(desktop, `${moment.name}.png`)).toString('base64');
    const { rows, size } = await compare(shot, desk, moment.name === 'title' ? regions : regions.slice(1));
    assert.equal(size, undefined, `page and desktop sizes ${size}`);
    report(moment.name, rows);
    assert.deepEqual(rows.map((row) => row.name).sort(), moment.pictures);
    for (const row of rows) {
      assert.ok(row.share <= 0.002, `${row.name}: ${(row.share * 100).toFixed(2)} % differ`);
    }
    await page.close();
  });
}
