// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
// Starting the program under the window drawn as the page opened: checked
// for before anything is fetched, fetched once the title is up, and every
// way it can fail told on the page. What the player presses meanwhile is
// kept and played, in order, once the program has taken the window over.
'use strict';

globalThis.miracorteStart = (() => {
  // try / throw 0 / catch 0 / end, with its tag: the instructions the
  // program is built with (-fwasm-exceptions).
  const kThrowingModule = new Uint8Array([
    0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00, // header
    0x01, 0x04, 0x01, 0x60, 0x00, 0x00, // type: () -> ()
    0x03, 0x02, 0x01, 0x00, // one function of it
    0x0d, 0x03, 0x01, 0x00, 0x00, // one tag of it
    0x0a, 0x0b, 0x01, 0x09, 0x00, 0x06, 0x40, 0x08, 0x00, 0x07, 0x00, 0x0b, 0x0b, // its code
  ]);

  const kTexts = {
    title: 'ミラコルテを始められません',
    reload: '読み込み直す',
    waiting: 'じゅんび中です。押したところは、はじまるとすぐに動きます。',
    unsupported: 'このブラウザでは遊べません。ゲームのプログラムが使う WebAssembly の例外処理に対応していないためです。'
      + 'Chrome・Edge・Firefox・Safari の新しい版で、このページを開いてください。',
    missing: (file, status) => `ゲームのファイル ${file} がサイトにありません（HTTP ${status}）。`
      + 'サイトの管理者に知らせてください。',
    unreachable: (file) => `ゲームのファイル ${file} を受け取れませんでした。`
      + 'ネットワークにつながっているか確かめて、ページを読み込み直してください。',
    broken: (file) => `ゲームのファイル ${file} を読み込めませんでした。ファイルが壊れているか、古い版と新しい版が混ざっています。`
      + 'ページを読み込み直してください。直らないときはサイトの管理者に知らせてください。',
    stopped: 'ゲームのプログラムが途中で止まりました。ページを読み込み直してください。',
  };

  let failed = false;
  let ready = false;

  function supported() {
    try {
      return typeof WebAssembly === 'object' && WebAssembly.validate(kThrowingModule);
    } catch {
      return false;
    }
  }

  // --- telling the player --------------------------------------------------

  function fail(text, canRetry = true) {
    if (failed || ready) return;
    failed = true;
    document.getElementById('start-waiting')?.remove();
    const desk = document.getElementById('desk');
    if (desk) desk.inert = true;
    document.body.dataset.startFailed = 'true';
    const box = document.createElement('div');
    box.id = 'start-problem';
    box.lang = 'ja';
    box.setAttribute('role', 'alert');
    const title = document.createElement('p');
    title.className = 'start-problem-title';
    title.textContent = kTexts.title;
    const body = document.createElement('p');
    body.textContent = text;
    box.append(title, body);
    if (canRetry) {
      const again = document.createElement('button');
      again.type = 'button';
      again.textContent = kTexts.reload;
      again.addEventListener('click', () => location.reload());
      box.append(again);
    }
    document.body.append(box);
  }

  class Failure extends Error {}

  // The file's answer when it is there; else why not, as the player reads it.
  async function fetchFile(file) {
    let response;
    try {
      response = await fetch(file);
    } catch {
      throw new Failure(kTexts.unreachable(file));
    }
    if (!response.ok) throw new Failure(kTexts.missing(file, response.status));
    return response;
  }

  function compile(file) {
    return fetchFile(file).then((response) => {
      // Streamed where the server names the type; some do not.
      const typed = (response.headers.get('Content-Type') || '').startsWith('application/wasm');
      const compiling = typed ? WebAssembly.compileStreaming(response)
        : response.arrayBuffer().then((bytes) => WebAssembly.compile(bytes));
      return compiling.catch((error) => {
        throw error instanceof WebAssembly.CompileError ? new Failure(kTexts.broken(file)) : error;
      });
    });
  }

  // A script that did not load says nothing of why: its file, asked for again.
  function scriptFailed(file) {
    fetchFile(file).then(() => fail(kTexts.broken(file)), (error) => fail(error.message));
  }

  function reported(error) {
    fail(error instanceof Failure ? error.message : kTexts.stopped);
  }

  // A picture that did not come shows the control's name where it would be.
  function showMissing(image) {
    const control = image.closest('[data-control]');
    if (!control) return;
    image.alt = control.getAttribute('aria-label') || control.dataset.control;
    image.classList.add('missing');
  }

  function showMissingPictures() {
    document.addEventListener('error', (event) => {
      if (event.target instanceof HTMLImageElement && event.target.classList.contains('picture')) {
        showMissing(event.target);
      }
    }, true);
    // Those that failed before this script ran.
    for (const image of document.querySelectorAll('img.picture[src]')) {
      if (image.complete && image.naturalWidth === 0) showMissing(image);
    }
  }

  // --- presses before the takeover -----------------------------------------

  const kept = [];
  let lastMove = null;
  const kPressKeys = ['Tab', ' ', 'Enter'];

  function showWaiting() {
    if (document.getElementById('start-waiting') || failed) return;
    const line = document.createElement('p');
    line.id = 'start-waiting';
    line.lang = 'ja';
    line.setAttribute('role', 'status');
    line.textContent = kTexts.waiting;
    document.body.append(line);
  }

  function pointerFields(event) {
    return {
      clientX: event.clientX, clientY: event.clientY, button: event.button, buttons: event.buttons,
      pointerId: event.pointerId, pointerType: event.pointerType, isPrimary: event.isPrimary,
      bubbles: true, cancelable: true, composed: true,
    };
  }

  // Until the takeover the window's own listeners see nothing: each press
  // is kept with where the pointer was before it.
  function keepEarlyInput() {
    const inWindow = (event) => event.target instanceof Element && event.target.closest('.client');
    const hold = (event) => {
      if (ready || failed) return false;
      event.stopImmediatePropagation();
      return true;
    };
    window.addEventListener('pointermove', (event) => {
      if (inWindow(event) && hold(event)) lastMove = pointerFields(event);
    }, true);
    for (const type of ['pointerdown', 'pointerup', 'click']) {
      window.addEventListener(type, (event) => {
        if (!inWindow(event) || !hold(event)) return;
        if (type === 'pointerdown' && lastMove) kept.push({ type: 'pointermove', fields: lastMove });
        kept.push({ type, fields: pointerFields(event) });
        lastMove = null;
        if (type !== 'pointerup') showWaiting();
      }, true);
    }
    window.addEventListener('keydown', (event) => {
      if (!kPressKeys.includes(event.key) || document.querySelector('dialog[open]') || !hold(event)) return;
      event.preventDefault();
      kept.push({ type: 'keydown', fields: { key: event.key, code: event.code, shiftKey: event.shiftKey,
        repeat: event.repeat, bubbles: true, cancelable: true, composed: true } });
      showWaiting();
    }, true);
  }

  // Each kept press again, to whatever is there now; the rest is dropped
  // once a box opens or the program ends, as a live press would be.
  function playKept() {
    if (lastMove) kept.push({ type: 'pointermove', fields: lastMove });
    for (const { type, fields } of kept.splice(0)) {
      if (document.querySelector('dialog[open]') || document.getElementById('ended')) break;
      if (type === 'keydown') {
        const target = document.activeElement || document.body;
        const key = new KeyboardEvent('keydown', fields);
        if (target.dispatchEvent(key) && target instanceof HTMLButtonElement && fields.key !== 'Tab') target.click();
        continue;
      }
      const target = document.elementFromPoint(fields.clientX, fields.clientY);
      if (!target) continue;
      target.dispatchEvent(type === 'click' ? new MouseEvent(type, fields) : new PointerEvent(type, fields));
    }
    document.getElementById('start-waiting')?.remove();
  }

  function whenTakenOver(then) {
    const watch = new MutationObserver(() => {
      if (document.body.dataset.ready !== 'true') return;
      watch.disconnect();
      ready = true;
      playKept();
      then();
    });
    watch.observe(document.body, { attributeFilter: ['data-ready'] });
  }

  // --- offline -------------------------------------------------------------

  // The worker keeps the site for the next visit. It fetches every file of
  // it once more, so it starts only when this visit's pictures are in.
  function keepForOffline(worker) {
    if (!('serviceWorker' in navigator) || !isSecureContext || !location.protocol.startsWith('http')) return;
    miracortePage.afterFirstFrame(() => {
      Promise.all([...document.images].map((image) => image.decode().catch(() => {})))
        .then(() => navigator.serviceWorker.register(worker))
        .catch((error) => console.warn('ミラコルテ: no offline copy:', error));
    });
  }

  // --- the program ---------------------------------------------------------

  // Fetched and compiled beside its script, once the title is up. The next
  // view's pictures come with it: the program takes over only once they are
  // in, so that a press then never shows an empty stage.
  function load({ program, code, nextView }) {
    const compiling = compile(code);
    compiling.catch(reported);
    const pictures = miracortePage.loadPictures(nextView);
    globalThis.Module = {
      instantiateWasm(imports, receive) {
        const instantiating = compiling.then((module) => WebAssembly.instantiate(module, imports)).catch((error) => {
          throw error instanceof WebAssembly.LinkError ? new Failure(kTexts.broken(program)) : error;
        });
        Promise.all([instantiating, pictures]).then(([instance]) => receive(instance), reported);
        return {};
      },
      onAbort: () => fail(kTexts.stopped),
    };
    const script = document.createElement('script');
    script.src = program;
    script.onerror = () => scriptFailed(program);
    document.body.append(script);
  }

  return {
    begin(files) {
      showMissingPictures();
      keepEarlyInput();
      whenTakenOver(() => keepForOffline(files.worker));
      if (!supported()) {
        fail(kTexts.unsupported, false);
        return;
      }
      miracortePage.afterFirstFrame(() => load(files));
    },
  };
})();
