// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
// Headless Chromium on the built page, served from 127.0.0.1 as a static file
// server would, and what a test reads off the page.
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import puppeteer from 'puppeteer-core';

const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.gif': 'image/gif', '.jpg': 'image/jpeg', '.ico': 'image/x-icon',
  '.ttf': 'font/ttf', '.png': 'image/png', '.webmanifest': 'application/manifest+json',
};

export function serve(folder) {
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname)).replace(/^(\.\.[/\\])+/, '');
    let file = join(folder, path);
    try {
      if (statSync(file).isDirectory()) file = join(file, 'index.html');
      const body = readFileSync(file);
      response.writeHead(200, { 'Content-Type': kTypes[extname(file)] || 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => {
    resolve({ url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() });
  }));
}

export async function launch() {
  const profile = mkdtempSync(join(tmpdir(), 'miracorte-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`, '--font-render-hinting=none'],
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// Opens the page and waits for the window to show.
export async function openPage(browser, url, viewport = { width: 800, height: 600, deviceScaleFactor: 1 }) {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  page.errors = errors;
  await page.setViewport(viewport);
  await page.goto(url);
  await page.waitForSelector('body[data-ready="true"], #ended');
  await page.evaluate(() => document.fonts.ready);
  return page;
}

// What the player sees of each control: shown or not (a hidden container
// hides what it holds), pressable, its text.
export async function windowState(page) {
  return page.evaluate(() => {
    const state = {};
    for (const element of document.querySelectorAll('[data-control]')) {
      state[element.dataset.control] = {
        shown: element.checkVisibility({ visibilityProperty: true }),
        enabled: !element.disabled,
        text: element.classList.contains('Label') ? element.textContent : undefined,
        width: element.offsetWidth,
      };
    }
    return state;
  });
}

export async function centreOf(page, name) {
  return page.evaluate((control) => {
    const box = document.querySelector(`[data-control="${control}"]`).getBoundingClientRect();
    return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
  }, name);
}

export const kWinLine = 'また遊んでね！！';
export const kLossLine = '残念、ゲームオーバーです';

export function lineOf(state) {
  return state.lblMsg.text;
}

// A player's hand on the page: how it presses a control.
export const pointer = {
  async press(page, name) {
    const { x, y } = await centreOf(page, name);
    await page.mouse.move(x, y);
    await page.mouse.click(x, y);
  },
  async startGame(page) {
    await this.press(page, 'Image1');
  },
};

export const touch = {
  async press(page, name) {
    const { x, y } = await centreOf(page, name);
    await page.touchscreen.tap(x, y);
  },
  async startGame(page) {
    await this.press(page, 'Image1');
  },
};

// Only Tab, Space and Return: each press tabs round to the control first.
export const keyboard = {
  async press(page, name) {
    for (let tabs = 0; tabs < 12; ++tabs) {
      if (await page.evaluate((n) => document.activeElement?.dataset?.control === n, name)) {
        await page.keyboard.press(tabs % 2 ? 'Enter' : 'Space');
        return;
      }
      await page.keyboard.press('Tab');
    }
    throw new Error(`Tab never reached ${name}`);
  },
  async startGame(page) {
    await this.press(page, 'Image1');
  },
};

// Plays on, a throw with rock whenever the hands are open, until `done`.
export async function playUntil(page, hand, done, limit = 400) {
  for (let step = 0; step < limit; ++step) {
    const state = await windowState(page);
    if (done(state)) return state;
    if (state['gu(0)'].shown && state['gu(0)'].enabled) await hand.press(page, 'gu(0)');
    else if (state.comMsg.shown && state.comMsg.enabled) await hand.press(page, 'comMsg');
    else throw new Error('nothing left to press');
  }
  throw new Error('the match did not end');
}

export function shownControls(state) {
  return Object.keys(state).filter((name) => state[name].shown).sort();
}

// Waits until every picture on show is loaded and decoded, so that a
// screenshot holds them.
export async function picturesDecoded(page) {
  await page.evaluate(() => Promise.all([...document.images]
    .filter((image) => image.src && image.checkVisibility({ visibilityProperty: true }))
    .map((image) => image.decode())));
}
