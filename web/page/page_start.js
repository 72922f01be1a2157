// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
// Starting the program under the window drawn as the page opened: checked
// for before anything is fetched, fetched once the title is up, and every
// way it can fail told on the page.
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
    miracortePresses.drop();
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

  // A picture that did not come shows its control's name in its place.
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
    // Those that failed before this script ran: it comes after the window.
    for (const image of document.querySelectorAll('img.picture[src]')) {
      if (image.complete && image.naturalWidth === 0) showMissing(image);
    }
  }

  // --- offline -------------------------------------------------------------

  // The worker keeps the site for the next visit. It fetches every file of
  // it once more, so it starts only when this visit's pictures are in; the
  // manifest, which a browser reads at once with an icon, waits for the
  // program too.
  function keepForOffline({ worker, manifest }) {
    const link = document.createElement('link');
    link.rel = 'manifest';
    link.href = manifest;
    document.head.append(link);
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
      miracortePresses.whenTakenOver(() => {
        ready = true;
        keepForOffline(files);
      });
      if (!supported()) {
        fail(kTexts.unsupported, false);
        return;
      }
      miracortePage.afterFirstFrame(() => load(files));
    },
  };
})();
