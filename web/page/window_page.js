// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
// The window on the page: drawn as the page opens from the description
// written at build time, taken over by the runtime once its program has
// loaded, changed only by the runtime's calls, and handing the player's
// pointer, touch, keys and assistive technology's presses to the program's
// session as they come. No rule of the game or of the runtime lives here:
// placing, stacking and texts come worked out, and the session says where
// the focus goes, what a key presses and what is read out.
//
// Implemented: every control drawn from the description; pointer, touch,
// keys and assistive technology handed on; the focus and the announcements
// shown as the session gives them; the message box; the end of the program.
// Answers differently from the desktop: the window frame and its close box
// are drawn here (the close box has no key, as a window manager's has none);
// the page cannot block, so the box shows at once and the program's steps
// after it wait for its closing.
'use strict';

globalThis.miracortePage = (() => {
  const kPictures = 'pictures/';
  const kEndedLine = 'ミラコルテは終了しました。';
  const kStartAgain = 'もう一度はじめる';
  const kCloseBox = '閉じる';

  let description = null;
  let builtFrom = null;
  // Set once the program has taken the window over: events go to it from then.
  let ready = false;
  let windowElement = null;
  let client = null;
  const controls = new Map(); // id -> { row, element }
  const controlByElement = new Map();
  let pressedImage = null;
  let ended = false;

  // A file of the page: inlined in the single-file page, else beside it.
  function fileUrl(path) {
    const inlined = globalThis.miracorteFiles;
    return (inlined && inlined[path]) || path;
  }

  // A picture, and its double-density file for dense screens. One that the
  // first frame does not show is only named: it loads once that frame is up
  // (see warmWhileIdle).
  function pictureElement(name, double, firstFrame) {
    const image = document.createElement('img');
    const sources = {
      src: fileUrl(kPictures + name),
      srcset: `${fileUrl(kPictures + name)} 1x, ${fileUrl(kPictures + double)} 2x`,
    };
    Object.assign(firstFrame ? image : image.dataset, sources);
    image.alt = '';
    image.draggable = false;
    image.className = 'picture';
    return image;
  }

  function applyFont(element, font) {
    element.style.fontSize = font.px + 'px';
    element.style.fontWeight = font.bold ? 'bold' : 'normal';
  }

  function describe(element, row, role) {
    if (role) element.setAttribute('role', role);
    if (row.label) element.setAttribute('aria-label', row.label);
    if (row.description) element.setAttribute('aria-description', row.description);
  }

  // One maker per kind: the element that draws it, and how it is read.
  const makers = {
    Frame(row) {
      const element = document.createElement('div');
      const caption = document.createElement('span');
      caption.className = 'frame-caption';
      caption.textContent = row.caption;
      caption.setAttribute('aria-hidden', 'true');
      element.append(caption);
      describe(element, row, 'group');
      return element;
    },
    PictureBox(row) {
      const element = document.createElement('div');
      element.append(pictureElement(row.picture, row.dense, row.firstFrame));
      describe(element, row, 'img');
      return element;
    },
    CommandButton(row) {
      const element = document.createElement('button');
      element.type = 'button';
      if (row.graphical) element.append(pictureElement(row.picture, row.dense, row.firstFrame));
      else element.textContent = row.caption;
      describe(element, row, null);
      element.tabIndex = -1;
      element.addEventListener('click', (event) => clicked(row.id, event));
      return element;
    },
    Label(row) {
      const element = document.createElement('div');
      element.textContent = row.caption;
      element.style.whiteSpace = row.wraps ? 'pre-wrap' : 'pre';
      describe(element, row, null);
      return element;
    },
    Image(row) {
      const element = pictureElement(row.picture, row.dense, row.firstFrame);
      describe(element, row, 'button');
      element.tabIndex = -1;
      // Assistive technology's press; the pointer's comes as pointer events.
      element.addEventListener('click', (event) => { if (event.detail === 0) toProgram('_mc_press', row.id); });
      return element;
    },
    Shape(row) {
      const element = document.createElement('div');
      if (row.steps > 0) {
        // A meter, not a progress bar: a screen reader reads a progress bar's
        // every change as a percentage, which would say each lost life twice.
        describe(element, row, 'meter');
        element.setAttribute('aria-valuemin', '0');
        element.setAttribute('aria-valuemax', String(row.steps));
        element.setAttribute('aria-valuenow', String(row.steps));
        element.setAttribute('aria-valuetext', `${row.steps} / ${row.steps}`);
      } else {
        element.setAttribute('aria-hidden', 'true');
      }
      return element;
    },
  };

  function makeControl(row) {
    const element = makers[row.kind](row);
    element.classList.add('control', row.kind);
    element.dataset.control = row.name;
    element.dataset.id = String(row.id);
    Object.assign(element.style, {
      left: row.left + 'px',
      top: row.top + 'px',
      width: row.width + 'px',
      height: row.height + 'px',
      zIndex: String(row.z),
    });
    // A shape's fill covers its back; an opaque one without a colour of its
    // own takes the kind's default, white.
    const shapeBack = row.opaque ? row.back || '#ffffff' : null;
    const back = row.kind === 'Shape' ? row.fill || shapeBack : row.back;
    if (back && (row.opaque || row.kind !== 'Label')) element.style.backgroundColor = back;
    if (row.fore) element.style.color = row.fore;
    if (row.font) applyFont(element, row.font);
    element.hidden = !row.visible;
    if (row.kind === 'CommandButton') element.disabled = !row.enabled;
    return element;
  }

  function makeFrameOfWindow() {
    const frame = document.createElement('div');
    frame.className = 'window';
    frame.lang = 'ja';
    const bar = document.createElement('div');
    bar.className = 'caption-bar';
    const icon = document.createElement('img');
    icon.className = 'caption-icon';
    icon.src = fileUrl(kPictures + description.icon);
    icon.alt = '';
    const title = document.createElement('span');
    title.className = 'caption-text';
    title.textContent = description.caption;
    const close = document.createElement('button');
    close.type = 'button';
    close.className = 'close-box';
    close.tabIndex = -1;
    close.setAttribute('aria-label', kCloseBox);
    close.textContent = '×';
    close.addEventListener('click', () => toProgram('_mc_close_window'));
    bar.append(icon, title, close);
    client = document.createElement('div');
    client.className = 'client before-first-frame';
    client.setAttribute('role', 'application');
    client.setAttribute('aria-label', description.caption);
    client.style.width = description.width + 'px';
    client.style.height = description.height + 'px';
    applyFont(client, description.font);
    const background = pictureElement(description.picture, description.dense, true);
    background.classList.add('background');
    client.append(background);
    frame.append(bar, client);
    return frame;
  }

  // --- the player's input -------------------------------------------------

  function controlOf(node) {
    for (let element = node; element && element !== client; element = element.parentElement) {
      if (element.dataset && element.dataset.control) return controlByElement.get(element);
    }
    return null;
  }
  function controlAtPoint(x, y) {
    const node = document.elementFromPoint(x, y);
    if (node === client || (node && node.classList.contains('background'))) return { form: true };
    return node ? controlOf(node) : null;
  }

  // A call into the program's session, once it runs the window.
  function toProgram(call, ...args) {
    if (ready && !ended) Module[call](...args);
  }

  // A click from the pointer, or a press from a key or assistive technology
  // (no pointer, so no click count).
  function clicked(id, event) {
    toProgram(event.detail === 0 ? '_mc_press' : '_mc_pointer_click', id);
  }

  function pointerMoved(x, y) {
    const under = controlAtPoint(x, y);
    if (under) toProgram('_mc_pointer_move', under.form ? -1 : under.row.id);
  }

  // Where the pointer last moved: a browser may report a move to the same
  // point, which no desktop toolkit does.
  let pointerAt = null;

  function listenToPointer() {
    client.addEventListener('pointermove', (event) => {
      if (pointerAt && pointerAt.x === event.clientX && pointerAt.y === event.clientY) return;
      pointerAt = { x: event.clientX, y: event.clientY };
      pointerMoved(event.clientX, event.clientY);
    });
    // A tap is the pointer moving there, then a press on what is there now.
    client.addEventListener('pointerdown', (event) => {
      document.querySelector('.window').classList.remove('keyboard');
      if (event.button !== 0) return;
      if (event.pointerType !== 'mouse') pointerMoved(event.clientX, event.clientY);
      const under = controlAtPoint(event.clientX, event.clientY);
      pressedImage = under && under.row && under.row.kind === 'Image' ? under : null;
    });
    // The focus is the session's: a press does not take it.
    client.addEventListener('mousedown', (event) => event.preventDefault());
    client.addEventListener('pointerup', (event) => {
      const pressed = pressedImage;
      pressedImage = null;
      if (event.button !== 0 || !pressed) return;
      if (controlAtPoint(event.clientX, event.clientY) === pressed) toProgram('_mc_pointer_click', pressed.row.id);
    });
    // Assistive technology moves the focus itself; the session hears of it.
    client.addEventListener('focusin', (event) => {
      const control = controlOf(event.target);
      if (control && !settingFocus) toProgram('_mc_focus_taken', control.row.id);
    });
    // A press on a disabled button drops the focus in a browser, where it
    // raises no event to cancel; the session's focus comes back.
    client.addEventListener('focusout', (event) => {
      if (settingFocus || event.relatedTarget || !document.hasFocus()) return;
      setTimeout(() => {
        if (!ended && sessionFocus >= 0 && !controlOf(document.activeElement)) focus(sessionFocus);
      });
    });
  }

  function keyCode(event) {
    const name = event.key === 'Tab' && event.shiftKey ? 'BackTab' : event.key;
    return name in description.keys ? description.keys[name] : description.keys.Other;
  }

  function listenToKeys() {
    document.addEventListener('keydown', (event) => {
      if (!ready || ended || !windowElement) return;
      const code = keyCode(event);
      const box = document.querySelector('dialog[open]');
      if (box) {
        if (code !== description.keys.Other) event.preventDefault();
        if (Module._mc_box_closes(code, event.repeat)) box.takeDown();
        return;
      }
      if (code === description.keys.Other) return;
      event.preventDefault();
      document.querySelector('.window').classList.add('keyboard');
      toProgram('_mc_key', code, event.repeat);
    });
  }

  let settingFocus = false;
  let sessionFocus = -1;
  function focus(id) {
    sessionFocus = id;
    settingFocus = true;
    if (id >= 0) controls.get(id).element.focus({ preventScroll: true });
    else if (controlOf(document.activeElement)) document.activeElement.blur();
    settingFocus = false;
  }

  function announce(text) {
    const news = document.getElementById('news');
    // Emptied first, so that the same words said again are read again.
    news.textContent = '';
    news.textContent = text;
  }

  // --- whole window: scale, boxes, end -------------------------------------

  // At one CSS pixel per pixel where the window fits, else scaled down whole.
  // Run when the page or the window has been laid out (see present), so it
  // reads sizes without laying anything out again.
  function fitToScreen() {
    if (!windowElement || ended) return;
    const width = windowElement.offsetWidth;
    const height = windowElement.offsetHeight;
    const screen = document.documentElement;
    const scale = Math.min(1, screen.clientWidth / width, screen.clientHeight / height);
    windowElement.style.transform = scale < 1 ? `scale(${scale})` : '';
    const desk = document.getElementById('desk');
    desk.style.width = width * scale + 'px';
    desk.style.height = height * scale + 'px';
  }

  function showBox(text, error) {
    const box = document.createElement('dialog');
    box.className = 'box' + (error ? ' error' : '');
    box.lang = 'ja';
    const bar = document.createElement('div');
    bar.className = 'box-title';
    bar.textContent = description.caption;
    const body = document.createElement('div');
    body.className = 'box-body';
    if (error) {
      const icon = document.createElement('span');
      icon.className = 'box-icon';
      icon.setAttribute('aria-hidden', 'true');
      icon.textContent = '×';
      body.append(icon);
    }
    const message = document.createElement('p');
    message.className = 'box-text';
    message.textContent = text;
    body.append(message);
    const ok = document.createElement('button');
    ok.type = 'button';
    ok.className = 'box-ok';
    ok.textContent = 'OK';
    // Closed at once, not on the dialog's later close event, so that the
    // steps after the box follow its closing without a gap.
    box.takeDown = () => {
      box.close();
      box.remove();
      Module._mc_box_closed();
    };
    ok.addEventListener('click', box.takeDown, { once: true });
    // Escape comes as a key to the session, like Return and Space.
    box.addEventListener('cancel', (event) => event.preventDefault());
    // A click anywhere on the box, a double one too, leaves the focus on OK.
    box.addEventListener('mousedown', (event) => { if (event.target !== ok) event.preventDefault(); });
    box.addEventListener('focusin', (event) => { if (event.target !== ok) ok.focus(); });
    const buttons = document.createElement('div');
    buttons.className = 'box-buttons';
    buttons.append(ok);
    box.setAttribute('aria-label', description.caption);
    box.append(bar, body, buttons);
    document.body.append(box);
    box.showModal();
    ok.focus();
  }

  function end(status) {
    ended = true;
    windowElement.remove();
    document.getElementById('news').textContent = '';
    document.body.dataset.exitStatus = String(status);
    const line = document.createElement('p');
    line.id = 'ended';
    line.lang = 'ja';
    line.textContent = kEndedLine;
    const again = document.createElement('button');
    again.type = 'button';
    again.textContent = kStartAgain;
    again.addEventListener('click', () => location.reload());
    line.append(again);
    document.getElementById('desk').replaceWith(line);
    again.focus();
  }

  // Work that would compete with the title's first frame waits for it: its
  // pictures decoded, and a frame drawn with them.
  function afterFirstFrame(work) {
    const shown = client ? [...client.querySelectorAll('img.picture[src]')] : [];
    Promise.all(shown.map((image) => image.decode().catch(() => {})))
      .then(() => requestAnimationFrame(() => setTimeout(work)));
  }

  // Gives the named pictures (all when none are named) their files; settles
  // once each has decoded or failed.
  function loadPictures(names) {
    const waiting = [];
    for (const image of client.querySelectorAll('img.picture')) {
      const file = image.dataset.src;
      if (file && (!names || names.includes(file.slice(file.lastIndexOf('/') + 1)))) {
        Object.assign(image, { srcset: image.dataset.srcset, src: file });
        delete image.dataset.src;
        delete image.dataset.srcset;
        waiting.push(image.decode().catch(() => {}));
      }
    }
    return Promise.all(waiting);
  }

  // Once the program runs the window, hidden controls are laid out and their
  // pictures load and decode, so the first game opens as fast as later ones.
  function warmWhileIdle() {
    client.classList.remove('before-first-frame');
    loadPictures();
  }

  function build(text) {
    builtFrom = text;
    description = JSON.parse(text);
    windowElement = makeFrameOfWindow();
    windowElement.hidden = true;
    for (const row of description.controls) {
      const element = makeControl(row);
      const control = { row, element };
      controls.set(row.id, control);
      controlByElement.set(element, control);
    }
    const reading = [...controls.values()].sort((a, b) => a.row.reading - b.row.reading);
    for (const { row, element } of reading) {
      (row.parent === description.form ? client : controls.get(row.parent).element).append(element);
    }
    document.getElementById('desk').append(windowElement);
    listenToPointer();
  }

  const fitWhenResized = new ResizeObserver(fitToScreen);

  // Nothing here reads a size or a place: the first frame is laid out once.
  function present() {
    if (!windowElement.hidden) return;
    windowElement.hidden = false;
    fitWhenResized.observe(windowElement);
    document.body.dataset.shown = 'true';
  }

  const page = {
    // The window drawn as the page opened is the program's when it
    // describes the same window; else it is built again.
    build(text) {
      if (text === builtFrom) return;
      if (windowElement) {
        windowElement.remove();
        controls.clear();
        controlByElement.clear();
      }
      build(text);
    },
    show() {
      present();
      // After the program, which would otherwise wait for their files.
      afterFirstFrame(warmWhileIdle);
      ready = true;
      document.body.dataset.ready = 'true';
    },
    setVisible(id, visible) { controls.get(id).element.hidden = !visible; },
    setEnabled(id, enabled) { controls.get(id).element.disabled = !enabled; },
    setCaption(id, text) { controls.get(id).element.textContent = text; },
    setWidth(id, pixels, reading, steps) {
      const element = controls.get(id).element;
      element.style.width = pixels + 'px';
      if (steps > 0) {
        element.setAttribute('aria-valuenow', String(reading));
        element.setAttribute('aria-valuetext', `${reading} / ${steps}`);
      }
    },
    focus,
    announce,
    showBox,
    end,
    afterFirstFrame,
    loadPictures,
  };

  listenToKeys();
  fitWhenResized.observe(document.documentElement);
  // Drawn from the description written at build time, before the program
  // has loaded; what the player presses before it has taken over is kept
  // and played then (page_start.js).
  if (globalThis.miracorteWindow) {
    build(globalThis.miracorteWindow);
    present();
  }
  return page;
})();
