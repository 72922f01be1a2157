// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
// The conformance play on the page: every action of the transcript that the
// window in memory writes, replayed with Chromium's pointer and keys, and
// each look read off the page's elements and its live region.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { launch, openPage, serve } from './page_driver.mjs';

const expected = execFileSync('node', [process.env.EXPECTED_TRANSCRIPT, process.env.PLAYER_ACTIONS],
  { encoding: 'utf8', maxBuffer: 1 << 24 });

const kHeading = /^== (\S+) #(\d+) (\S+)(?: (?!held|@|rolls)(\S+))?( held)?(?: @(\d+),(\d+))?(?: rolls (\S+))?$/;
const kKeys = { Tab: 'Tab', BackTab: 'Tab', Space: 'Space', Return: 'Enter', Escape: 'Escape', Other: 'KeyA' };

function blocks(transcript) {
  return transcript.split(/^(?=== )/m).filter((block) => block.startsWith('== '));
}

function parseHeading(line) {
  const [, play, number, verb, target, held, x, y, rolls] = kHeading.exec(line);
  return { play, number: Number(number), verb, target, held: !!held, x: Number(x), y: Number(y), rolls };
}

// What the player sees and hears, in the transcript's words.
function look(page) {
  return page.evaluate(() => {
    if (document.getElementById('ended')) return { ended: true };
    const elements = [...document.querySelectorAll('[data-control]')];
    const id = (element) => Number(element.dataset.id);
    elements.sort((a, b) => id(a) - id(b));
    const shown = elements.filter((element) => element.checkVisibility({ visibilityProperty: true }));
    const line = document.querySelector('[data-control="lblMsg"]');
    const box = document.querySelector('dialog[open]');
    const said = window.heardSoFar.splice(0);
    return {
      shown: shown.map((element) => element.dataset.control),
      line: shown.includes(line) ? line.textContent : '-',
      buttons: shown.filter((element) => element.tagName === 'BUTTON')
        .map((element) => element.dataset.control + (element.disabled ? '-' : '+')),
      gauges: shown.filter((element) => element.getAttribute('role') === 'meter')
        .map((element) => `${element.dataset.control} ${element.getAttribute('aria-valuetext')}`),
      // On the box, the focus belongs on its OK, whatever was clicked there.
      focus: box ? (document.activeElement === box.querySelector('.box-ok') ? 'box' : 'box, off OK')
        : document.activeElement?.dataset?.control ?? '-',
      box: box ? box.querySelector('.box-text').textContent : '-',
      said,
    };
  });
}

function block(heading, seen) {
  if (seen.ended) return `${heading}\nended: yes\n`;
  const list = (words, between) => (words.length ? words.join(between) : '-');
  return `${heading}\nshown: ${list(seen.shown, ' ')}\nline: ${seen.line}\nbuttons: ${list(seen.buttons, ' ')}\n`
    + `gauges: ${list(seen.gauges, ', ')}\nfocus: ${seen.focus}\nbox: ${seen.box}\nsaid: ${list(seen.said, ' | ')}\n`;
}

async function listen(page) {
  await page.evaluate(() => {
    window.heardSoFar = [];
    const news = document.getElementById('news');
    new MutationObserver(() => { if (news.textContent) window.heardSoFar.push(news.textContent); })
      .observe(news, { childList: true, characterData: true, subtree: true });
  });
}

async function press(page, key, held) {
  const name = kKeys[key];
  if (key === 'BackTab') await page.keyboard.down('Shift');
  await page.keyboard.down(name);
  if (held) await page.keyboard.down(name);
  await page.keyboard.up(name);
  if (key === 'BackTab') await page.keyboard.up('Shift');
}

async function act(page, action) {
  const client = await page.$eval('.client', (element) => {
    const box = element.getBoundingClientRect();
    return { left: box.left, top: box.top };
  }).catch(() => ({ left: 0, top: 0 }));
  const x = client.left + action.x + 0.5;
  const y = client.top + action.y + 0.5;
  if (action.verb === 'hover') await page.mouse.move(x, y);
  else if (action.verb === 'click') {
    await page.mouse.move(x, y);
    await page.mouse.click(x, y);
  } else if (action.verb === 'key') await press(page, action.target, action.held);
  else if (action.verb === 'box-click') {
    // A double click near the corner of the box's text, where a browser
    // would take the focus to the box itself.
    const text = await page.$('dialog[open] .box-text');
    const box = text && await text.boundingBox();
    if (box) await page.mouse.click(box.x + 3, box.y + 3, { clickCount: 2 });
  } else if (action.verb === 'close-box') await page.click('.close-box');
  // Two frames: the program has answered, and the page has drawn it.
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
}

test('the page writes the transcript the window in memory writes', async () => {
  const site = await serve(process.env.SCRIPTED_SITE);
  const browser = await launch();
  let page = null;
  const actual = [];
  try {
    for (const expectedBlock of blocks(expected)) {
      const heading = expectedBlock.split('\n')[0];
      const action = parseHeading(heading);
      if (action.verb === 'start') {
        await page?.close();
        page = await openPage(browser, site.url + (action.rolls ? `?rolls=${action.rolls}` : ''));
        await listen(page);
      } else {
        await act(page, action);
      }
      actual.push(block(heading, await look(page)));
    }
  } finally {
    await browser.close();
    site.close();
  }
  const differences = [];
  const want = blocks(expected);
  actual.forEach((got, i) => {
    const wantLines = want[i].split('\n');
    got.split('\n').forEach((line, k) => {
      if (line !== wantLines[k]) differences.push(`${wantLines[0]}: expected "${wantLines[k]}", got "${line}"`);
    });
  });
  assert.deepEqual(differences, []);
});
