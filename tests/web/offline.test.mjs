// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
// The site as an installed app: nothing keeps a browser from installing
// it, one visit is enough to play offline, and a new build replaces the
// one kept, whole, on the next visit.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { launch, lineOf, pointer, serve, windowState } from './page_driver.mjs';

const kWeb = fileURLToPath(new URL('../../web/', import.meta.url));
const kLimit = { timeout: 60000 };
let browser;

before(async () => {
  browser = await launch();
});
after(async () => {
  await browser.close();
});

// A copy of the site, so that a test can build it again.
async function siteCopy() {
  const folder = mkdtempSync(join(tmpdir(), 'miracorte-site-'));
  cpSync(process.env.SCRIPTED_SITE, folder, { recursive: true });
  const server = await serve(folder);
  return { folder, url: server.url, close: () => { server.close(); rmSync(folder, { recursive: true, force: true }); } };
}

// A first visit, until the worker has kept the site.
async function visit(context, url) {
  const page = await context.newPage();
  await page.setViewport({ width: 800, height: 600, deviceScaleFactor: 1 });
  await page.goto(url);
  await page.waitForSelector('body[data-ready="true"]');
  await page.evaluate(() => navigator.serviceWorker.ready);
  return page;
}

function kept(page) {
  return page.evaluate(() => caches.keys());
}

test('a browser finds nothing that keeps it from installing the page', kLimit, async () => {
  const site = await siteCopy();
  // Not a context of its own: a browser installs nothing from those.
  const context = browser.defaultBrowserContext();
  const page = await visit(context, site.url);
  const session = await page.createCDPSession();
  const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  const { url, errors } = await session.send('Page.getAppManifest');
  assert.match(url, /manifest\.webmanifest$/);
  assert.deepEqual(errors, []);
  await page.close();
  site.close();
});

test('after one visit, the page plays offline', kLimit, async () => {
  const site = await siteCopy();
  const context = await browser.createBrowserContext();
  const page = await visit(context, `${site.url}?rolls=0.005`);
  await page.setOfflineMode(true);
  const answer = await page.reload();
  assert.equal(answer.fromServiceWorker(), true);
  await page.waitForSelector('body[data-ready="true"]');
  await page.evaluate(() => document.fonts.ready);
  await pointer.startGame(page);
  await pointer.press(page, 'comMsg');
  assert.equal(lineOf(await windowState(page)), 'ルールは知ってますよね？▼');
  const broken = await page.evaluate(() => [...document.images]
    .filter((image) => image.checkVisibility({ visibilityProperty: true }) && image.naturalWidth === 0).length);
  assert.equal(broken, 0);
  await context.close();
  site.close();
});

// The build's own step writes the worker again over the changed site.
function buildAgain(folder, change) {
  change();
  execFileSync('python3', ['-c', 'import sys; sys.path.insert(0, sys.argv[1]); import make_pages; '
    + 'from pathlib import Path; make_pages.write_worker(Path(sys.argv[2]), Path(sys.argv[3]))',
  kWeb, join(kWeb, 'page', 'service_worker.js'), folder]);
}

test('a new build replaces the one kept on the next visit, and its cache the old one', kLimit, async () => {
  const site = await siteCopy();
  const context = await browser.createBrowserContext();
  let page = await visit(context, site.url);
  const first = await kept(page);
  assert.equal(first.length, 1);
  await page.close();

  const index = join(site.folder, 'index.html');
  buildAgain(site.folder, () => writeFileSync(index, readFileSync(index, 'utf8').replace('<title>', '<title>新しい版 ')));
  page = await context.newPage();
  await page.goto(site.url);
  await page.waitForSelector('body[data-ready="true"]');
  assert.match(await page.title(), /^新しい版 /);
  const second = await kept(page);
  assert.equal(second.length, 1);
  assert.notDeepEqual(second, first);

  // Offline, the new build is what is kept.
  await page.setOfflineMode(true);
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  assert.match(await page.title(), /^新しい版 /);
  await context.close();
  site.close();
});

test('a site half-way through being replaced is not kept: the build before it still is', kLimit, async () => {
  const site = await siteCopy();
  const context = await browser.createBrowserContext();
  const page = await visit(context, site.url);
  const first = await kept(page);
  await page.close();
  // The worker names the new build, but the program is still the old one.
  const program = join(site.folder, 'miracorte.js');
  const old = readFileSync(program);
  buildAgain(site.folder, () => writeFileSync(program, Buffer.concat([old, Buffer.from('\n// the new build\n')])));
  writeFileSync(program, old);
  const during = await context.newPage();
  await during.goto(site.url);
  await during.waitForSelector('body[data-ready="true"]');
  assert.deepEqual(await kept(during), first);
  assert.equal(await during.evaluate(() => navigator.serviceWorker.controller !== null), true);
  await context.close();
  site.close();
});

test('while a page of the kept build is open, a new visit is served that build too', kLimit, async () => {
  const site = await siteCopy();
  const context = await browser.createBrowserContext();
  const open = await visit(context, site.url);
  const first = await kept(open);
  const index = join(site.folder, 'index.html');
  buildAgain(site.folder, () => writeFileSync(index, readFileSync(index, 'utf8').replace('<title>', '<title>新しい版 ')));
  const page = await context.newPage();
  await page.goto(site.url);
  await page.waitForSelector('body[data-ready="true"]');
  assert.doesNotMatch(await page.title(), /新しい版/);
  assert.ok((await kept(page)).includes(first[0]), 'the open page\'s cache was deleted under it');
  await context.close();
  site.close();
});
