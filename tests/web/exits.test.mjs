// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
// The three ends of the program on the page: the exit button and the close
// box show the exit message once, and the error report comes before the end.
// While a box is open nothing on the window can be pressed, and the window
// goes only once the box is closed.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { centreOf, launch, lineOf, openPage, pointer, serve, windowState } from './page_driver.mjs';

let browser;
let scripted;

before(async () => {
  browser = await launch();
  scripted = await serve(process.env.SCRIPTED_SITE);
});
after(async () => {
  await browser.close();
  scripted.close();
});

const kExitMessage = '終了します';

async function openBoxes(page) {
  return page.evaluate(() => [...document.querySelectorAll('dialog[open]')].map((box) => ({
    title: box.querySelector('.box-title').textContent,
    text: box.querySelector('.box-text').textContent,
  })));
}

async function pageEnded(page) {
  return page.evaluate(() => ({
    windowGone: document.querySelector('.window') === null,
    line: document.querySelector('#ended')?.textContent ?? null,
    status: document.body.dataset.exitStatus ?? null,
  }));
}

// Each way out, from the title, and the box it must show.
const kExits = [
  {
    name: 'the exit button ends the program without Unload',
    leave: async (page) => {
      await pointer.press(page, 'Image3');
    },
    box: kExitMessage,
    status: '0',
  },
  {
    name: 'the close box runs Unload, then the window goes',
    leave: async (page) => {
      await page.click('.close-box');
    },
    box: kExitMessage,
    status: '0',
  },
  {
    name: 'a failed call is reported, then the program ends',
    query: '?fail=caption:2',
    leave: async (page) => {
      await pointer.startGame(page);
      await pointer.press(page, 'comMsg');
      await pointer.press(page, 'comMsg');
    },
    box: "実行時エラー '-2147417848':\n\nコントロール lblMsg（Label）の Caption の書き込み に失敗しました。",
    status: '1',
  },
];

for (const exit of kExits) {
  test(exit.name, async () => {
    const page = await openPage(browser, scripted.url + (exit.query ?? ''));
    await exit.leave(page);
    assert.deepEqual(await openBoxes(page), [{ title: 'ミラコルテ', text: exit.box }]);
    const before = await windowState(page);
    const ended = await pageEnded(page);
    assert.equal(ended.windowGone, false, 'the window stays while the box is open');
    // The window behind the box takes no pointer and no key.
    const { x, y } = await centreOf(page, before.Image1.shown ? 'Image1' : 'Image3');
    await page.mouse.move(x, y);
    await page.mouse.click(x, y);
    await page.keyboard.press('Tab');
    assert.deepEqual(await windowState(page), before);
    assert.equal((await openBoxes(page)).length, 1);

    await page.click('dialog[open] .box-ok');
    assert.deepEqual(await openBoxes(page), [], 'the message shows once');
    assert.deepEqual(await pageEnded(page), {
      windowGone: true, line: 'ミラコルテは終了しました。もう一度はじめる', status: exit.status,
    });
    // The page goes on after the program: a turned phone changes nothing.
    await page.setViewport({ width: 500, height: 400 });
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}

// Each click of the message button plays a step, then sizes the opponent's
// bar and the player's: the third Width write is the second click's first.
test('the writes made before a failed call stay made', async () => {
  const page = await openPage(browser, `${scripted.url}?fail=width:3`);
  await pointer.startGame(page);
  await pointer.press(page, 'comMsg');
  await pointer.press(page, 'comMsg');
  const boxes = await openBoxes(page);
  assert.equal(boxes.length, 1);
  assert.equal(boxes[0].text, "実行時エラー '-2147417848':\n\nコントロール tLife(1)（Shape）の Width の書き込み に失敗しました。");
  assert.equal(lineOf(await windowState(page)), 'それじゃ始めましょうか...▼');
  await page.close();
});

test('starting again after the end gives a fresh window', async () => {
  const page = await openPage(browser, scripted.url);
  await page.click('.close-box');
  await page.click('dialog[open] .box-ok');
  await Promise.all([page.waitForNavigation(), page.click('#ended button')]);
  await page.waitForSelector('body[data-ready="true"]');
  assert.deepEqual(Object.keys(await windowState(page)).length, 28);
  assert.equal((await windowState(page)).Image1.shown, true);
  await page.close();
});
