// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
// Figures of the page in headless Chromium, beside the floor: a static page
// with the same three title pictures at the same places.
//   node web/bench/page_bench.mjs [build/web/site]
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launch, serve } from '../../tests/web/page_driver.mjs';

const kSite = process.argv[2] || 'build/web/site';
const kRounds = Number(process.env.ROUNDS || 21);
const kGames = 100;
const kTitlePictures = ['background.jpg', 'Image1.gif', 'Image3.gif'];

// The floor: the title's three pictures where the window shows them, in a
// frame of the same size, nothing else.
function writeFloor(folder) {
  cpSync(join(kSite, 'pictures'), join(folder, 'pictures'), { recursive: true });
  const picture = (name, left, top) => {
    const double = name.replace('.', '@2x.');
    return `<img src="pictures/${name}" srcset="pictures/${name} 1x, pictures/${double} 2x" `
      + `style="position:absolute;left:${left}px;top:${top}px" alt="">`;
  };
  writeFileSync(join(folder, 'index.html'), `<!DOCTYPE html><html lang="ja"><head><meta charset="utf-8">
<title>floor</title></head><body style="margin:0;display:flex;justify-content:center;align-items:center;height:100vh">
<div style="position:relative;width:640px;height:479px;overflow:hidden">
${picture('background.jpg', 0, 0)}${picture('Image1.gif', 142, 256)}${picture('Image3.gif', 224, 384)}
</div></body></html>`);
}

// The same probe on both pages: the time from the start of the navigation
// to the first animation frame in which the three title pictures are
// decoded and on show.
function probe(names) {
  const seen = () => names.every((name) => [...document.images].some((img) => img.complete && img.naturalWidth > 0
    && img.currentSrc.endsWith('/' + name) && img.checkVisibility({ visibilityProperty: true })));
  const frame = () => {
    if (document.readyState !== 'loading' && seen()) {
      globalThis.firstTitleFrame = performance.now();
      return;
    }
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
  // The game's page: when its program has taken the window over.
  new MutationObserver(() => {
    if (document.body && document.body.dataset.ready === 'true' && globalThis.programReady === undefined) {
      globalThis.programReady = performance.now();
    }
  }).observe(document, { subtree: true, attributeFilter: ['data-ready'] });
}

async function firstFrame(browser, url, hasProgram) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 800, height: 600, deviceScaleFactor: 1 });
  await page.evaluateOnNewDocument(probe, kTitlePictures);
  await page.goto(url);
  await page.waitForFunction(() => globalThis.firstTitleFrame !== undefined);
  if (hasProgram) await page.waitForFunction(() => globalThis.programReady !== undefined);
  const time = await page.evaluate(() => ({ frame: globalThis.firstTitleFrame, ready: globalThis.programReady }));
  await context.close();
  return time;
}

function spread(samples) {
  const sorted = [...samples].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.ceil(q * sorted.length) - 1)];
  return { n: sorted.length, min: sorted[0], median: at(0.5), p99: at(0.99), max: sorted[sorted.length - 1] };
}

const ms = (value) => `${value.toFixed(2)} ms`;

// Plays whole games in the page by its own events: the start image by the
// pointer's events, the buttons by click; each click of a button is timed
// with the layout it causes.
async function playGames(page, games) {
  return page.evaluate(async (count) => {
    const control = (name) => document.querySelector(`[data-control="${name}"]`);
    const pointerAt = (name, types) => {
      const box = control(name).getBoundingClientRect();
      const at = { clientX: box.left + box.width / 2, clientY: box.top + box.height / 2, bubbles: true,
        pointerType: 'mouse', button: 0, isPrimary: true };
      for (const type of types) document.elementFromPoint(at.clientX, at.clientY).dispatchEvent(new PointerEvent(type, at));
    };
    const timed = [];
    const press = (element) => {
      const start = performance.now();
      element.click();
      void document.body.offsetHeight;
      timed.push(performance.now() - start);
    };
    for (let game = 0; game < count; ++game) {
      pointerAt('Image1', ['pointermove']);
      pointerAt('Image2', ['pointerdown', 'pointerup']);
      while (control('Frame1').checkVisibility({ visibilityProperty: true })) {
        const hand = control('gu(0)');
        press(!hand.disabled ? hand : control('comMsg'));
      }
      // Back at the title: the pointer over the bare window lights nothing.
      const client = document.querySelector('.client').getBoundingClientRect();
      document.querySelector('.client').dispatchEvent(new PointerEvent('pointermove',
        { clientX: client.left + 2, clientY: client.top + 2, bubbles: true, pointerType: 'mouse' }));
      await new Promise(requestAnimationFrame);
    }
    return timed;
  }, games);
}

async function memory(page, session) {
  await session.send('HeapProfiler.collectGarbage');
  const { metrics } = await session.send('Performance.getMetrics');
  const metric = (name) => metrics.find((m) => m.name === name).value;
  const wasm = await page.evaluate(() => Module.HEAP8.length);
  return { heap: metric('JSHeapUsedSize'), nodes: metric('Nodes'), wasm };
}

const browser = await launch();
const game = await serve(kSite);
const floorFolder = mkdtempSync(join(tmpdir(), 'miracorte-floor-'));
writeFloor(floorFolder);
const floor = await serve(floorFolder);

const times = { game: [], floor: [], ready: [] };
for (let round = 0; round < kRounds; ++round) {
  const order = round % 2 ? ['floor', 'game'] : ['game', 'floor'];
  for (const which of order) {
    const { frame, ready } = await firstFrame(browser, which === 'game' ? game.url : floor.url, which === 'game');
    times[which].push(frame);
    if (ready !== undefined) times.ready.push(ready);
  }
}

const page = await browser.newPage();
await page.setViewport({ width: 800, height: 600, deviceScaleFactor: 1 });
await page.goto(game.url);
await page.waitForSelector('body[data-ready="true"]');
const session = await page.createCDPSession();
await session.send('Performance.enable');
const clicks = await playGames(page, 1);
const afterOne = await memory(page, session);
clicks.push(...await playGames(page, kGames - 1));
const afterAll = await memory(page, session);

const gzip = (files) => files.reduce((sum, file) => sum + gzipSync(readFileSync(join(kSite, file)), { level: 9 }).length, 0);
const raw = (files) => files.reduce((sum, file) => sum + readFileSync(join(kSite, file)).length, 0);
const program = ['miracorte.wasm', 'miracorte.js', 'index.html'];
const pictures = readdirSync(join(kSite, 'pictures')).map((name) => join('pictures', name));

const g = spread(times.game);
const f = spread(times.floor);
const c = spread(clicks);
const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
console.log(`navigation to the title's first frame, ${kRounds} rounds each, interleaved`);
console.log(`  game  min ${ms(g.min)}  median ${ms(g.median)}  max ${ms(g.max)}`);
console.log(`  floor min ${ms(f.min)}  median ${ms(f.median)}  max ${ms(f.max)}`);
console.log(`  ratio of medians ${(g.median / f.median).toFixed(2)} (target 1.2)`);
// Each round's two pages load side by side in time, so a round's ratio is
// less moved by what else the machine does than the medians are.
const paired = spread(times.game.map((time, round) => time / times.floor[round]));
console.log(`  ratio in each round: median ${paired.median.toFixed(2)}  min ${paired.min.toFixed(2)}  max ${paired.max.toFixed(2)}`);
const r = spread(times.ready);
console.log(`navigation to the program's taking the window over: min ${ms(r.min)}  median ${ms(r.median)}  max ${ms(r.max)}`);
console.log(`size: .wasm + .js ${kib(raw(program.slice(0, 2)))}, gzip ${kib(gzip(program.slice(0, 2)))} (target 200 KiB); `
  + `with index.html (the page's script and style) gzip ${kib(gzip(program))}`);
console.log(`  apart: pictures ${kib(raw(pictures))} (gzip ${kib(gzip(pictures))}), `
  + `font ${kib(raw(['fonts/window-gothic.ttf']))} (gzip ${kib(gzip(['fonts/window-gothic.ttf']))})`);
console.log(`clicks over ${kGames} games: n ${c.n}  median ${ms(c.median)}  p99 ${ms(c.p99)}  max ${ms(c.max)} (target p99 4 ms)`);
console.log(`memory after 1 game: JS heap ${kib(afterOne.heap)}, wasm ${kib(afterOne.wasm)}, DOM nodes ${afterOne.nodes}`);
console.log(`memory after ${kGames} games: JS heap ${kib(afterAll.heap)}, wasm ${kib(afterAll.wasm)}, DOM nodes ${afterAll.nodes}`);
console.log(`  ratio ${kGames} / 1 (JS heap + wasm): ${((afterAll.heap + afterAll.wasm) / (afterOne.heap + afterOne.wasm)).toFixed(3)} (target 1.2)`);

await browser.close();
game.close();
floor.close();
rmSync(floorFolder, { recursive: true, force: true });
