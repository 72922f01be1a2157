// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
// Run before the window is drawn, as the rest of the page may still be on
// its way when the title shows: what the player presses until the program
// has taken the window over is kept and played then, in order, once.
'use strict';

globalThis.miracortePresses = (() => {
  const kWaiting = 'じゅんび中です。押したところは、はじまるとすぐに動きます。';
  let ready = false;
  let dropped = false;

  const kept = [];
  let lastMove = null;
  const kPressKeys = ['Tab', ' ', 'Enter'];

  function showWaiting() {
    if (document.getElementById('start-waiting') || dropped) return;
    const line = document.createElement('p');
    line.id = 'start-waiting';
    line.lang = 'ja';
    line.setAttribute('role', 'status');
    line.textContent = kWaiting;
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
      if (ready || dropped) return false;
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

  const takenOver = [];
  const watch = new MutationObserver(() => {
    if (document.body.dataset.ready !== 'true') return;
    watch.disconnect();
    ready = true;
    playKept();
    for (const then of takenOver) then();
  });
  watch.observe(document.body, { attributeFilter: ['data-ready'] });

  keepEarlyInput();

  return {
    whenTakenOver(then) { takenOver.push(then); },
    // The program will not take over: presses reach the window, which drops them.
    drop() {
      dropped = true;
      kept.length = 0;
      document.getElementById('start-waiting')?.remove();
    },
  };
})();
