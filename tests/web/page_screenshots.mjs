// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
// Saves the page as the README shows it: the title and a game at 1x, and a
// game on a phone held upright (390 x 844 CSS pixels, 3 device pixels each).
//   node tests/web/page_screenshots.mjs build/web/tests/web/scripted-site docs/screenshots/web
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { launch, openPage, picturesDecoded, playUntil, pointer, serve, touch } from './page_driver.mjs';

const [site, folder] = process.argv.slice(2);
mkdirSync(folder, { recursive: true });
const server = await serve(site);
const browser = await launch();

// Every throw wins, up to the line after the first, as the desktop's shots.
async function firstThrow(page, hand) {
  await hand.startGame(page);
  await playUntil(page, hand, (state) => state['gu(0)'].enabled);
  await hand.press(page, 'gu(0)');
  await hand.press(page, 'comMsg');
}

const desk = await openPage(browser, `${server.url}?rolls=0`);
await picturesDecoded(desk);
await desk.screenshot({ path: join(folder, 'title.png') });
await firstThrow(desk, pointer);
await desk.mouse.move(5, 5);
await picturesDecoded(desk);
await desk.screenshot({ path: join(folder, 'game.png') });

const phone = await openPage(browser, `${server.url}?rolls=0`,
  { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
await firstThrow(phone, touch);
await picturesDecoded(phone);
await phone.screenshot({ path: join(folder, 'phone.png') });

await browser.close();
server.close();
