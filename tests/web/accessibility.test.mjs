// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
// What a screen reader finds on the page: the same Japanese names and roles
// as on the desktop, gauges read as lives, new lines and lost lives spoken.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, openPage, playUntil, pointer, serve } from './page_driver.mjs';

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

function flatten(node, into = []) {
  if (!node) return into;
  into.push(node);
  for (const child of node.children ?? []) flatten(child, into);
  return into;
}

async function readerNodes(page) {
  return flatten(await page.accessibility.snapshot({ interestingOnly: false }));
}

function find(nodes, role, name) {
  return nodes.find((node) => node.role === role && node.name === name);
}

// What the reader finds: role, name, description, and a gauge's lives of its steps.
const kTitle = [
  ['button', 'ゲームスタート', 'じゃんけんの勝負を始めます'],
  ['button', 'おわる', 'ゲームを終了します'],
];
const kGame = [
  ['group', 'ゲーム画面', undefined],
  ['image', 'あいが得意げにこぶしを上げている', 'ステージ1'],
  ['button', 'グー', 'グーを出します'],
  ['button', 'チョキ', 'チョキを出します'],
  ['button', 'パー', 'パーを出します'],
  ['button', 'メッセージ送りボタン', '次のせりふへ進みます'],
  ['meter', 'プレイヤー', 'プレイヤーのライフ', [5, 5]],
  ['meter', 'あい', 'あいのライフ', [5, 5]],
];

function assertReads(nodes, rows) {
  for (const [role, name, description, lives] of rows) {
    const node = find(nodes, role, name);
    assert.ok(node, `${role} ${name} in ${JSON.stringify(nodes.map((n) => [n.role, n.name]))}`);
    assert.equal(node.description, description, name);
    if (lives) assert.deepEqual([node.value, node.valuemax], lives, name);
  }
}

test('the title and the game read with their names and roles', async () => {
  const page = await openPage(browser, `${scripted.url}?rolls=0.005`);
  assertReads(await readerNodes(page), kTitle);
  await pointer.startGame(page);
  const nodes = await readerNodes(page);
  assertReads(nodes, kGame);
  assert.equal(find(nodes, 'button', 'グー').disabled, true, 'the hands are closed until the call');
  await page.close();
});

test('what a press changed is spoken once, in the desktop\'s words', async () => {
  const page = await openPage(browser, `${scripted.url}?rolls=0.005`);
  await pointer.startGame(page);
  const news = () => page.evaluate(() => {
    const region = document.getElementById('news');
    return [region.getAttribute('aria-live'), region.textContent];
  });
  // One live region says it all: the line itself is not read a second time.
  const livePlaces = await page.evaluate(() => document.querySelectorAll('[aria-live]').length);
  assert.equal(livePlaces, 1);
  assert.deepEqual(await news(), ['polite', 'ミラコルテへようこそ。▼ あいが得意げにこぶしを上げている']);
  await playUntil(page, pointer, (state) => state['gu(0)'].enabled);
  await pointer.press(page, 'gu(0)');
  assert.deepEqual(await news(), ['polite', 'ぽんっ!! あなたの手: グー あいの手: チョキ']);
  await pointer.press(page, 'comMsg');
  assert.deepEqual(await news(), ['polite', 'あなたの勝ち。▼ あい 4 / 5']);
  assertReads(await readerNodes(page), [['meter', 'あい', 'あいのライフ', [4, 5]]]);
  await page.close();
});
