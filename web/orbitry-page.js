// The page around the program: the screen's size and sharpness, blinking
// over the canvas, the keyboard, the touch key bar and the mouse, Web Audio,
// what a screen reader reads and a player copies, the offer to start again,
// loading and its failures, the offline copy, and the window.orbitry hook
// for anyone automating the page. The program itself (orbitry.js and
// orbitry.wasm) calls the `page` object below.

const COLS = 80;
const ROWS = 25;
const TICK = 133;              // the cursor blinks every tick, text every two: 2 Hz and twice that
const HELD = 15;               // keys a keyboard buffer holds
const QUEUE = 256;             // events the program's queue keeps
const MAX_CELL = 48;           // the widest cell drawn, in device pixels
const PALETTE = ['#000000', '#0000aa', '#00aa00', '#00aaaa', '#aa0000', '#aa00aa', '#aa5500', '#aaaaaa',
  '#555555', '#5555ff', '#55ff55', '#55ffff', '#ff5555', '#ff55ff', '#ffff55', '#ffffff'];

const $ = (id) => document.getElementById(id);
const canvas = $('screen');
const context = canvas.getContext('2d', { alpha: false });
const frame = $('frame');
const blinkLayer = $('blinks');
const keybar = $('keybar');
const keyboardButton = $('keyboard');
const rowsEl = $('rows');
const said = $('said');
const notice = $('notice');
const noticeText = $('notice-text');
const again = $('again');
const typing = $('typing');
const early = window.orbitryEarly || { held: [], stopHolding() {}, failed: null };
const fail = window.orbitryFailed || ((why) => console.error(`Orbitry could not start (${why})`));

let mod = null;        // the program's module once it runs
let waker = null;      // wakes the program's wait for input
let wakeDue = false;   // an event came while the page was hidden
let waitTimer = 0;
let sleeper = null;    // the program's pause: { wake, left, since, timer }
let audio = null;
let toneEnd = 0;       // when the last tone queued ends, on the audio clock
let quietTimer = 0;
const tones = [];
let state = 'running';
let cellWidth = 8;     // device pixels of a cell's width on the canvas

// --- the screen's size: the largest that fits, in whole device pixels ---------

const coarse = window.matchMedia('(pointer: coarse)');
const BAR_BELOW = 164;  // the key bar's height under the screen (style.css)
const BAR_BESIDE = 172; // and its width beside it

// The cell width in device pixels for a room of w x h CSS pixels: 80 x 25
// cells of w x 2w keep the screen's 16:10 shape, and whole device pixels keep
// every glyph sharp. Below 8 (a room under 640 x 400 device pixels) the cells
// stay 8 wide and the browser shrinks the whole screen to fit.
function cellsFor(w, h, ratio) {
  return Math.min(MAX_CELL, Math.floor(Math.min((w * ratio) / COLS, (h * ratio) / (2 * ROWS))));
}

function layout() {
  const ratio = window.devicePixelRatio || 1;
  const touch = coarse.matches;
  let w = window.innerWidth;
  let h = window.innerHeight;
  let bar = 'none';
  if (touch) {
    const below = cellsFor(w, h - BAR_BELOW, ratio);
    const beside = cellsFor(w - BAR_BESIDE, h, ratio);
    bar = beside > below ? 'beside' : 'below';
    if (bar === 'below') h -= BAR_BELOW;
    else w -= BAR_BESIDE;
  }
  keybar.hidden = !touch;
  keybar.className = touch ? bar : '';
  const cells = cellsFor(w, h, ratio);
  const cell = Math.max(8, cells);
  // The screen's size in device pixels, then shrunk where the room is smaller.
  let devW = COLS * cell;
  let devH = 2 * ROWS * cell;
  if (cells < 8) {
    const shrink = Math.min((w * ratio) / devW, (h * ratio) / devH);
    devW *= shrink;
    devH *= shrink;
  }
  // On whole device pixels, so that the browser does not resample the canvas.
  const left = Math.floor((w * ratio - devW) / 2) / ratio;
  const top = Math.floor((h * ratio - devH) / 2) / ratio;
  Object.assign(frame.style, {
    left: `${Math.max(0, left)}px`, top: `${Math.max(0, top)}px`,
    width: `${devW / ratio}px`, height: `${devH / ratio}px`,
  });
  canvas.classList.toggle('smooth', cells < 8);
  if (canvas.width !== COLS * cell) {
    canvas.width = COLS * cell;
    canvas.height = 2 * ROWS * cell;
    context.fillStyle = '#000';
    context.fillRect(0, 0, canvas.width, canvas.height);
  }
  if (cell !== cellWidth) {
    cellWidth = cell;
    if (mod) mod._orbitry_cell_width(cell);
  }
  placeBlinks();
}

// A change of size, of zoom or of device pixel ratio.
let ratioQuery = null;
function watchRatio() {
  ratioQuery?.removeEventListener('change', onResize);
  ratioQuery = window.matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
  ratioQuery.addEventListener('change', onResize);
}
function onResize() {
  watchRatio();
  if (document.hidden) return;  // laid out again when shown
  layout();
  if (mod) {
    mod._orbitry_resize();
    wake();
  }
}
window.addEventListener('resize', onResize);
coarse.addEventListener('change', onResize);

// --- blinking, over the canvas ---------------------------------------------------

// The canvas holds every cell in its shown phase; here the hidden phase is
// laid over it in time, by the compositor, with no drawing and no timer.
let marks = { cursor: null, runs: [] };
let textEpoch = null;    // when the text's blink began, on the document timeline
let cursorEpoch = null;  // when the cursor last moved

function blinkBox(el, row, col, length, fromRow, toRow) {
  // Device pixels as the raster draws them (pattern rows of 16 to a cell), then CSS pixels.
  const scale = frame.offsetWidth / canvas.width || 1;
  const cellH = 2 * cellWidth;
  const x = (col - 1) * cellWidth;
  const y = (row - 1) * cellH + Math.floor((fromRow * cellH) / 16);
  const y2 = (row - 1) * cellH + Math.floor((toRow * cellH) / 16);
  Object.assign(el.style, {
    left: `${x * scale}px`, top: `${y * scale}px`, width: `${length * cellWidth * scale}px`,
    height: `${(y2 - y) * scale}px`,
  });
}

// Three layers: the hidden text, the cursor's colour where it shows over
// hidden text, and the cursor's hiding; the first and the last blink, each
// as one animation of its opacity, which the compositor runs. An animation
// holds 8 blinks a round, so that even the compositor's word to the page,
// once a round, is seldom.
const ROUND = 8;
const textLayer = document.createElement('div');
const steadyLayer = document.createElement('div');
const cursorLayer = document.createElement('div');
steadyLayer.className = 'steady';
blinkLayer.append(textLayer, steadyLayer, cursorLayer);
let textBlink = null;
let cursorBlink = null;

function blinking(layer, period, epoch) {
  const frames = [];
  for (let i = 0; i < ROUND; i++) {
    frames.push({ opacity: 0, offset: i / ROUND }, { opacity: 0, offset: (i + 0.5) / ROUND },
      { opacity: 1, offset: (i + 0.5) / ROUND }, { opacity: 1, offset: (i + 1) / ROUND });
  }
  const animation = layer.animate(frames, { duration: period * ROUND, iterations: Infinity });
  animation.startTime = epoch;
  return animation;
}

function cover(row, col, length, fromRow, toRow, colour) {
  const el = document.createElement('div');
  el.style.background = PALETTE[colour];
  blinkBox(el, row, col, length, fromRow, toRow);
  return el;
}

function placeBlinks() {
  const now = document.timeline.currentTime;
  const c = marks.cursor;
  textLayer.replaceChildren(...marks.runs.map((run) => cover(run.row, run.col, run.length, 0, 16, run.background)));
  steadyLayer.replaceChildren(...(c && c.inRun ? [cover(c.row, c.col, 1, 14, 16, c.colour)] : []));
  cursorLayer.replaceChildren(...(c ? [cover(c.row, c.col, 1, 14, 16, c.background)] : []));
  if (marks.runs.length === 0) {
    textEpoch = null;
    textBlink?.cancel();
    textBlink = null;
  } else if (!textBlink) {
    textEpoch = textEpoch ?? now;
    textBlink = blinking(textLayer, 4 * TICK, textEpoch);
  }
  if (!c) {
    cursorBlink?.cancel();
    cursorBlink = null;
  } else if (!cursorBlink) {
    cursorBlink = blinking(cursorLayer, 2 * TICK, cursorEpoch ?? now);
  } else if (cursorBlink.startTime !== cursorEpoch) {
    cursorBlink.startTime = cursorEpoch;
  }
}

// --- the program's waits, held while the page is hidden --------------------------

function wake() {
  if (!waker) return;
  if (document.hidden) {
    wakeDue = true;
    return;
  }
  const w = waker;
  waker = null;
  clearTimeout(waitTimer);
  w();
}

function sleepOn() {
  sleeper.since = performance.now();
  sleeper.timer = setTimeout(() => {
    const s = sleeper;
    sleeper = null;
    s.wake();
  }, sleeper.left);
}

document.addEventListener('visibilitychange', () => {
  if (document.hidden) {
    if (sleeper) {
      clearTimeout(sleeper.timer);
      sleeper.left = Math.max(0, sleeper.left - (performance.now() - sleeper.since));
    }
    clearTimeout(quietTimer);
    clearTimeout(waitTimer);  // a wait's deadline is looked at again when shown
    if (audio && audio.state === 'running') audio.suspend();
    return;
  }
  layout();
  if (mod) mod._orbitry_resize();
  if (audio && toneEnd > audio.currentTime) {
    audio.resume();
    quietLater();
  }
  if (sleeper) sleepOn();
  if (wakeDue || (mod && waker)) {
    wakeDue = false;
    wake();
  }
});

// --- sound: Web Audio, running only while a tone is due ----------------------------

// Web Audio may start only after a key or click: each one makes sure it exists.
function unlockAudio() {
  if (!audio) {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return null;
    audio = new Context();
    quietLater();
  }
  return audio;
}

// Suspends the audio once the last tone has ended.
function quietLater() {
  clearTimeout(quietTimer);
  const left = Math.max(0, (toneEnd - audio.currentTime) * 1000) + 100;
  quietTimer = setTimeout(() => {
    if (audio.currentTime >= toneEnd && audio.state === 'running') audio.suspend();
    else if (audio.state === 'running') quietLater();
  }, left);
}

// --- what the program calls ------------------------------------------------------------

let frames = 0;
const page = {
  show(heap, pixels, width, x, y, w, h) {
    if (width !== canvas.width) return;  // drawn for a size the canvas has left
    const rows = new Uint8ClampedArray(heap.buffer, pixels + y * width * 4, h * width * 4);
    context.putImageData(new ImageData(rows, width, h), 0, y, x, 0, w, h);
    frames++;
    if (performance.getEntriesByName('orbitry-first-frame').length === 0) {
      performance.mark('orbitry-first-frame');
    }
  },
  blinks(numbers) {
    const cursorMoved = !marks.cursor || !numbers[0] || marks.cursor.row !== numbers[1] || marks.cursor.col !== numbers[2];
    marks = {
      cursor: numbers[0] ? { row: numbers[1], col: numbers[2], colour: numbers[3], background: numbers[4], inRun: numbers[5] !== 0 } : null,
      runs: [],
    };
    for (let i = 6; i + 3 < numbers.length; i += 4) {
      marks.runs.push({ row: numbers[i], col: numbers[i + 1], length: numbers[i + 2], background: numbers[i + 3] });
    }
    // The cursor shows at once where typing goes, then blinks.
    if (marks.cursor && cursorMoved) cursorEpoch = document.timeline.currentTime;
    placeBlinks();
  },
  wait(timeoutMs, wakeUp) {
    waker = wakeUp;
    settled();
    if (timeoutMs >= 0 && !document.hidden) waitTimer = setTimeout(wake, timeoutMs);
  },
  sleep(ms, wakeUp) {
    sleeper = { wake: wakeUp, left: ms, since: 0, timer: 0 };
    if (!document.hidden) sleepOn();
  },
  audioNow() {
    return audio ? audio.currentTime : 0;
  },
  play(hz, start, ms) {
    tones.push({ hz, ms });
    toneHeard(hz);
    const a = unlockAudio();
    if (!a) return;
    const oscillator = a.createOscillator();
    oscillator.type = 'square';
    oscillator.frequency.value = hz;
    const gain = a.createGain();
    gain.gain.value = 0.1;  // a square wave at full scale is harsh
    oscillator.connect(gain).connect(a.destination);
    oscillator.start(start);
    oscillator.stop(start + ms / 1000);
    toneEnd = Math.max(toneEnd, start + ms / 1000);
    if (a.state === 'suspended' && !document.hidden) a.resume();
    quietLater();
  },
  started() {
    state = 'running';
    notice.hidden = true;
  },
  ended(status, message) {
    state = 'ended';
    noticeText.textContent = (message ? message + '. ' : '') + 'Orbitry has ended.';
    again.hidden = false;
    $('retry').hidden = true;
    notice.hidden = false;
    // A reader's user finds the offer where the focus is.
    if (!coarse.matches) again.focus({ preventScroll: true });
    announce('Orbitry has ended. Press any key, or the Start again button.');
  },
};

// --- keys --------------------------------------------------------------------------------

function modifiers(e) {
  return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0) | (e.metaKey ? 8 : 0) |
    (e.getModifierState && e.getModifierState('AltGraph') ? 16 : 0);
}

// Keys given before the program runs: held up to a keyboard buffer's 15.
const held = early.held;

function key(name, mods) {
  if (!mod) {
    if (held.length < HELD) held.push([name, mods]);
    return true;
  }
  mod.stringToUTF8(name, mod._orbitry_key_buffer(), 64);
  return mod._orbitry_key(mods) !== 0;
}

// Text typed at once (a paste, a touch keyboard's input): at most what the
// program's queue can take, of the first line only, whatever the length.
function typeText(text) {
  const head = text.slice(0, 2 * QUEUE + 2);  // 256 characters take at most 512 code units
  const line = head.split(/\r\n|\r|\n/, 1)[0];
  let n = 0;
  for (const ch of line) {
    if (n++ >= QUEUE) break;
    key(ch, 0);
  }
  wake();
}

const isControl = (el) => el && (el.tagName === 'BUTTON' || el.tagName === 'A');

window.addEventListener('keydown', (e) => {
  if (e.isComposing || !mod) return;
  // A page control with the focus is pressed by Enter and Space, as everywhere.
  if (isControl(e.target) && (e.key === 'Enter' || e.key === ' ')) return;
  unlockAudio();
  if (key(e.key, modifiers(e))) {
    e.preventDefault();
    wake();
  }
});

// A touch screen's keyboard often sends no usable keydown, only what it would
// type: each character, a line break and a deletion become their keys, and
// the field is left as it was, so it keeps no nodes.
typing.addEventListener('beforeinput', (e) => {
  if (e.isComposing || e.inputType === 'insertCompositionText') return;
  e.preventDefault();
  if (!mod) return;
  if (e.inputType === 'insertLineBreak' || e.inputType === 'insertParagraph') key('Enter', 0);
  else if (e.inputType === 'deleteContentBackward') key('Backspace', 0);
  else if (e.inputType === 'deleteContentForward') key('Delete', 0);
  else if (e.inputType.startsWith('insert') && e.data) {
    typeText(e.data);
    return;
  }
  wake();
});

// A composing keyboard shows a word as it grows and commits it: each step
// types what it adds (or takes back what it removes), so every committed
// character is typed once.
let composed = '';
typing.addEventListener('compositionstart', () => { composed = ''; });
function composeTo(text) {
  const was = Array.from(composed);
  const now = Array.from(text || '');
  let same = 0;
  while (same < was.length && same < now.length && was[same] === now[same]) same++;
  for (let i = same; i < was.length; i++) key('Backspace', 0);
  for (const ch of now.slice(same, same + QUEUE)) key(ch, 0);
  composed = now.join('');
  wake();
}
typing.addEventListener('compositionupdate', (e) => composeTo(e.data));
typing.addEventListener('compositionend', (e) => {
  composeTo(e.data);
  composed = '';
  // The committed text stays in the field (clearing it would leave nodes
  // behind for undo); it is let go once it grows long.
  if (typing.value.length > 1000) typing.value = '';
});

// Pasted text types its first line, as if typed key by key; into the touch
// keyboard's field too, which would otherwise take every line run together.
window.addEventListener('paste', (e) => {
  e.preventDefault();
  typeText(e.clipboardData?.getData('text/plain') || '');
});

// --- the touch key bar ---------------------------------------------------------------------

// Each key reaches the program as the same key pressed on a keyboard does; a
// held arrow or page key repeats as a keyboard's would.
let repeat = 0;
function press(button) {
  unlockAudio();
  if (key(button.dataset.key, 0)) wake();
}
function stopRepeat() {
  clearTimeout(repeat);
  repeat = 0;
  for (const b of keybar.querySelectorAll('.down')) b.classList.remove('down');
}
keybar.addEventListener('pointerdown', (e) => {
  const button = e.target.closest('button');
  if (!button) return;
  e.preventDefault();  // the focus, and with it the touch keyboard, stays where it is
  if (button === keyboardButton) {
    toggleKeyboard();
    return;
  }
  if (button.classList.contains('copy')) {
    copyScreen();
    return;
  }
  button.classList.add('down');
  press(button);
  if (/^(Arrow|Page|Backspace)/.test(button.dataset.key)) {
    const repeatIn = (delay) => { repeat = setTimeout(() => { press(button); repeatIn(60); }, delay); };
    repeatIn(400);
  }
});
for (const type of ['pointerup', 'pointercancel', 'pointerleave']) keybar.addEventListener(type, stopRepeat);
// Pressed without a pointer (a screen reader, a keyboard on the button).
keybar.addEventListener('click', (e) => {
  const button = e.target.closest('button');
  if (!button || e.detail !== 0) return;
  if (button === keyboardButton) toggleKeyboard();
  else if (button.classList.contains('copy')) copyScreen();
  else press(button);
});

function toggleKeyboard() {
  if (document.activeElement === typing) typing.blur();
  else typing.focus({ preventScroll: true });
}
typing.addEventListener('focus', () => keyboardButton.setAttribute('aria-pressed', 'true'));
typing.addEventListener('blur', () => {
  keyboardButton.setAttribute('aria-pressed', 'false');
  if (!composed) typing.value = '';
});

// --- the mouse and taps --------------------------------------------------------------------

function pointer(e, pressed) {
  mod._orbitry_mouse(pressed, e.button, e.offsetX, e.offsetY, canvas.clientWidth, canvas.clientHeight);
  wake();
}

canvas.addEventListener('mousemove', (e) => mod && pointer(e, 0));
// A tap brings up the touch keyboard where a line is asked, or may be about
// to be (the program is still on its way there); in a list it only clicks.
canvas.addEventListener('touchend', () => {
  if (mod && (screenCursor().visible || !waker)) typing.focus({ preventScroll: true });
});
canvas.addEventListener('mousedown', (e) => {
  if (!mod) return;
  e.preventDefault();
  unlockAudio();
  pointer(e, 1);
});
canvas.addEventListener('contextmenu', (e) => e.preventDefault());
again.addEventListener('click', () => {
  if (!mod) return;
  unlockAudio();
  mod._orbitry_restart();
  wake();
});

// --- reading and copying the screen ---------------------------------------------------------

// The screen's text for a reader: box, block and shade characters are frames,
// not words.
const FRAME = /[\u2500-\u259f]/g;
const clean = (text) => text.replace(FRAME, ' ').replace(/\s+/g, ' ').trim();

function screenRows() {
  const glyphs = Array.from(mod.UTF8ToString(mod._orbitry_text()));
  const rows = [];
  for (let r = 0; r < ROWS; r++) rows.push(glyphs.slice(r * COLS, (r + 1) * COLS).join(''));
  return rows;
}
function screenAttributes() {
  const at = mod._orbitry_attributes();
  return Array.from(mod.HEAPU8.subarray(at, at + ROWS * COLS));
}
function screenCursor() {
  const at = mod._orbitry_cursor() >> 2;
  return { row: mod.HEAP32[at], col: mod.HEAP32[at + 1], visible: mod.HEAP32[at + 2] !== 0 };
}

// The 25 rows as plain text, one line each, without their trailing blanks.
const screenText = () => screenRows().map((r) => r.replace(/ +$/, '')).join('\n');

for (let r = 0; r < ROWS; r++) rowsEl.append(document.createElement('div'));

function copyScreen() {
  if (!mod) return;
  const text = screenText();
  const done = () => announce('Screen copied.');
  if (navigator.clipboard?.writeText) {
    navigator.clipboard.writeText(text).then(done, () => copyBySelection());
  } else {
    copyBySelection();
  }
}
function copyBySelection() {
  const range = document.createRange();
  range.selectNodeContents(rowsEl);
  getSelection().removeAllRanges();
  getSelection().addRange(range);
  document.execCommand('copy');
  getSelection().removeAllRanges();
}
$('copy').addEventListener('click', copyScreen);

// Select-all and copy, a copy with nothing selected, or a selection of the
// screen's text: the 25 rows as they stand.
document.addEventListener('copy', (e) => {
  if (!mod) return;
  const selection = getSelection();
  if (!selection.isCollapsed && !selection.containsNode(rowsEl, true) && !typing.contains(selection.anchorNode)) return;
  e.clipboardData.setData('text/plain', screenText());
  e.preventDefault();
});

// --- what a screen reader hears ------------------------------------------------------------

// Once the program waits for a key the screen is what that key made of it:
// the text copy follows it, and the live region says what changed: the
// highlighted item of a list, the prompt asked and what is typed, the lines
// of a new window, a question and its highlighted answer. A flood (a key
// held down, an animation) is said once it settles, at most twice a second.
let before = null;       // the screen last described
const prompt = { row: 0, col: 0 };  // where the line being typed starts
let saidAt = 0;
let sayTimer = 0;
let pending = [];

function announce(text) {
  if (!text) return;
  pending.push(text);
  clearTimeout(sayTimer);
  const wait = Math.max(100, saidAt + 500 - performance.now());
  sayTimer = setTimeout(() => {
    said.textContent = pending.join(' ');
    pending = [];
    saidAt = performance.now();
  }, wait);
}

// A tone sequence of 1000, 1500 and 500 Hz is the program's error sound.
let toneRun = [];
function toneHeard(hz) {
  toneRun = [...toneRun.slice(-2), hz];
  if (toneRun.join() === '1000,1500,500') {
    toneRun = [];
    announce('Error.');
  }
}

let settleTimer = 0;
function settled() {
  clearTimeout(settleTimer);
  settleTimer = setTimeout(describe, 60);
}

// The highlighted item: a block of rows over the same columns, in an
// attribute of its own, with letters in it, closed in on every side by one
// other attribute (the list's or the dialog's own), and not a title over a
// ═ rule. Those that changed since before come first.
function highlights(rows, attrs, was) {
  const glyphs = rows.map((row) => [...row]);
  const wasGlyphs = was ? was.rows.map((row) => [...row]) : null;
  const at = (r, c) => attrs[r * COLS + c];
  // Whether row r holds a run of attribute a over exactly columns c to end.
  const runOf = (r, c, end, a) => {
    for (let cc = c; cc <= end; cc++) if (at(r, cc) !== a) return false;
    return at(r, c - 1) !== a && at(r, end + 1) !== a;
  };
  const found = [];
  const taken = new Set();
  for (let r = 1; r < ROWS - 1; r++) {
    for (let c = 1, end; c < COLS - 1; c = end + 1) {
      const a = at(r, c);
      end = c;
      while (end + 1 < COLS - 1 && at(r, end + 1) === a) end++;
      if (taken.has(`${r},${c}`) || !runOf(r, c, end, a) || end - c >= 60) continue;
      let last = r;
      while (last + 1 < ROWS - 1 && runOf(last + 1, c, end, a)) taken.add(`${++last},${c}`);
      const around = new Set();
      for (let rr = r; rr <= last; rr++) around.add(at(rr, c - 1)).add(at(rr, end + 1));
      for (let cc = c; cc <= end; cc++) around.add(at(r - 1, cc)).add(at(last + 1, cc));
      const text = clean(glyphs.slice(r, last + 1).map((g) => g.slice(c, end + 1).join('')).join(' '));
      const rule = glyphs[last + 1].slice(c, end + 1).join('');
      if (around.size !== 1 || !/[A-Za-z0-9]/.test(text) || /^[\u2550\u2502\u2551 ]+$/.test(rule)) continue;
      let changed = !was;
      for (let rr = r; !changed && rr <= last; rr++) {
        for (let cc = c; cc <= end && !changed; cc++) {
          changed = was.attrs[rr * COLS + cc] !== a || wasGlyphs[rr][cc] !== glyphs[rr][cc];
        }
      }
      found.push({ text, changed });
    }
  }
  return found.sort((x, y) => Number(y.changed) - Number(x.changed));
}

function describe() {
  if (!mod || document.hidden) return;
  const rows = screenRows();
  const attrs = screenAttributes();
  const cursor = screenCursor();
  rows.forEach((row, r) => {
    const text = row.replace(/ +$/, '');
    if (rowsEl.children[r].textContent !== text) rowsEl.children[r].textContent = text;
  });
  const was = before;
  before = { rows, attrs, cursor };
  const changedRows = rows.map((row, r) => r).filter((r) => !was || was.rows[r] !== rows[r]);
  // What changed of a row: all of it on a new screen, else from its first
  // changed character to its last.
  const changedText = (r) => {
    if (!was) return clean(rows[r]);
    const a = [...was.rows[r]];
    const b = [...rows[r]];
    let first = 0;
    let last = b.length - 1;
    while (first < b.length && a[first] === b[first]) first++;
    while (last > first && a[last] === b[last]) last--;
    return clean(b.slice(first, last + 1).join(''));
  };
  const parts = [];
  // Typing a line: the prompt when it is first asked, then what is typed.
  if (cursor.visible) {
    const r = cursor.row - 1;
    const fresh = !was || !was.cursor.visible || prompt.row !== cursor.row ||
      changedRows.some((x) => x !== r);
    if (fresh) {
      prompt.row = cursor.row;
      prompt.col = cursor.col;
      const lines = changedRows.filter((x) => x !== r).map(changedText).filter(Boolean);
      parts.push(...lines.slice(-24), clean(rows[r]) || 'A line is asked.');
    } else {
      const typed = clean([...rows[r]].slice(prompt.col - 1).join(''));
      parts.push(typed || 'blank');
    }
    setKeyboardFor(rows[r]);
  } else {
    prompt.row = 0;
    setKeyboardFor(null);
    const marked = highlights(rows, attrs, was);
    const lit = marked.filter((m) => m.changed);
    const lines = changedRows.map(changedText).filter((t) => t && !lit.some((m) => m.text === t));
    parts.push(...lines);
    if (lit.length > 0) parts.push(`Highlighted: ${lit[0].text}.`);
  }
  announce(parts.join('\n'));
}

// The touch keyboard for what is asked: numbers, or letters for a yes or no.
function setKeyboardFor(row) {
  const words = row !== null && /\(y\/n\)/i.test(row);
  const mode = row === null ? 'text' : words ? 'text' : 'decimal';
  const hint = row === null ? 'enter' : words ? 'done' : 'next';
  if (typing.inputMode !== mode) typing.inputMode = mode;
  if (typing.enterKeyHint !== hint) typing.enterKeyHint = hint;
}

// --- the hook -------------------------------------------------------------------------------

window.orbitry = {
  // 25 strings of 80 characters, the glyphs as Unicode.
  text: () => screenRows(),
  // 2,000 attribute bytes, row by row.
  attributes: () => screenAttributes(),
  // Where prompted input types, and whether the cursor shows.
  cursor: () => screenCursor(),
  // Every tone so far.
  tones() {
    return tones.map((t) => ({ ...t }));
  },
  // The canvas frames drawn so far.
  get frames() {
    return frames;
  },
  // Whether the program has taken every key and click given so far and
  // waits for the next. Keys given while it waits out a tone or an animation
  // step are kept up to 15, as a keyboard buffer would keep them.
  get waiting() {
    return waker !== null;
  },
  // "running", or "ended" once the program has ended ("loading" before it
  // starts, "failed" when it could not).
  get state() {
    return early.failed ? 'failed' : mod ? state : 'loading';
  },
};

// --- start ------------------------------------------------------------------------------------

watchRatio();
layout();

// Whether the program comes as its gzip copy, inflated here: where the host
// sent this page as it is (it compresses nothing), and so would send the
// wasm at three times those bytes. Not where the worker serves the page
// (its cache holds the wasm itself) or the browser cannot inflate.
function fromPackedCopy() {
  if (typeof DecompressionStream !== 'function' || !WebAssembly.instantiateStreaming) return false;
  if (navigator.serviceWorker?.controller) return false;
  const [visit] = performance.getEntriesByType('navigation');
  return Boolean(visit) && visit.decodedBodySize > 0 && visit.encodedBodySize >= visit.decodedBodySize;
}

// The program from orbitry.wasm.gz, compiled as it is inflated; taken only
// once the host shows orbitry.wasm there at the very length inflated (the
// same build's, whole). Rejects otherwise, and the wasm itself is fetched.
function instantiatePacked(imports) {
  const expected = fetch('orbitry.wasm', { method: 'HEAD', credentials: 'same-origin' })
    .then((r) => (r.ok ? Number(r.headers.get('Content-Length')) : -1), () => -1);
  let length = 0;
  const counted = new TransformStream({
    transform(chunk, out) {
      length += chunk.byteLength;
      out.enqueue(chunk);
    },
  });
  return fetch('orbitry.wasm.gz', { credentials: 'same-origin' }).then((response) => {
    if (!response.ok) throw new Error(String(response.status));
    const body = response.body.pipeThrough(new DecompressionStream('gzip')).pipeThrough(counted);
    return WebAssembly.instantiateStreaming(new Response(body, { headers: { 'Content-Type': 'application/wasm' } }), imports);
  }).then((result) => expected.then((bytes) => {
    if (bytes !== length) throw new Error('orbitry.wasm.gz is not orbitry.wasm');
    return result;
  }));
}

// The program's wasm, fetched here so that each way it can fail is told
// plainly: not there, not downloadable, or not a program.
function instantiateWasm(imports, receive) {
  const because = (why) => (error) => { throw Object.assign(error instanceof Error ? error : new Error(error), { why: error.why || why }); };
  const whole = (response) => response.arrayBuffer().catch(because('blocked'))
    .then((bytes) => WebAssembly.instantiate(bytes, imports).catch(because('invalid')));
  const asItIs = () => fetch('orbitry.wasm', { credentials: 'same-origin' }).catch(because('blocked')).then((response) => {
    if (!response.ok) throw Object.assign(new Error(String(response.status)), { why: 'missing' });
    // Compiled as it arrives where the server names its type; else read whole first.
    if (!WebAssembly.instantiateStreaming) return whole(response);
    return WebAssembly.instantiateStreaming(response.clone(), imports).catch((error) => {
      if (error instanceof WebAssembly.CompileError || error instanceof WebAssembly.LinkError) throw because('invalid')(error);
      return whole(response);
    });
  });
  (fromPackedCopy() ? instantiatePacked(imports).catch(asItIs) : asItIs())
    .then((result) => receive(result.instance, result.module), (error) => fail(error.why || 'other'));
  return {};
}

// The program starts as soon as its runtime is up, before the promise
// settles; the configuration object becomes its module.
const config = {
  page,
  print() {},
  printErr: (text) => console.warn(text),
  onRuntimeInitialized() {
    mod = config;
    early.stopHolding();
    mod._orbitry_cell_width(cellWidth);
    // The keys given while it loaded, as if typed now.
    for (const [name, mods] of held.splice(0)) key(name, mods);
  },
};
// The single-file page has its wasm inside; the site's is fetched beside it.
if (document.querySelector('script[src="orbitry.js"]')) config.instantiateWasm = instantiateWasm;

if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
  fail('unsupported');
} else if (typeof createOrbitry !== 'function') {
  fail('script');
} else {
  createOrbitry(config).then(() => {}, (error) => {
    console.warn(error);
    fail(location.protocol === 'file:' ? 'file' : 'other');
  });
}

// --- offline ------------------------------------------------------------------------------------

// Served over HTTP(S), the site's service worker keeps a copy of its files
// for a start with no network (sw.js says how a new build takes over).
if ('serviceWorker' in navigator && /^https?:$/.test(location.protocol) && document.querySelector('link[rel="manifest"]')) {
  navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' }).catch((error) => console.warn(error));
}
