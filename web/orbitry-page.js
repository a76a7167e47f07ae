// The page around the program: the canvas and its scale, the keyboard and
// the mouse, Web Audio, the blink timer, the offer to start again, and the
// window.orbitry hook for anyone automating the page. The program itself
// (orbitry.js and orbitry.wasm) calls the `page` object below.

const WIDTH = 640;   // 80 cells of 8 pixels
const HEIGHT = 400;  // 25 cells of 16 pixels
const COLS = 80;
const ROWS = 25;

const canvas = document.getElementById('screen');
const context = canvas.getContext('2d', { alpha: false });
const notice = document.getElementById('notice');
const noticeText = document.getElementById('notice-text');
const again = document.getElementById('again');
const typing = document.getElementById('typing');

let mod = null;        // the program's module once it runs
let waker = null;      // wakes the program's wait for input
let waitTimer = 0;
let blinkTimer = 0;
let audio = null;
const tones = [];
let state = 'running';

function wake() {
  if (!waker) return;
  const w = waker;
  waker = null;
  clearTimeout(waitTimer);
  w();
}

// Web Audio may start only after a key or click; each one resumes it.
function ensureAudio() {
  if (!audio) {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return null;
    audio = new Context();
  }
  if (audio.state === 'suspended') audio.resume();
  return audio;
}

const page = {
  show(heap, pixels, first, count) {
    const rows = new Uint8ClampedArray(heap.buffer, pixels + first * WIDTH * 4, count * WIDTH * 4);
    context.putImageData(new ImageData(rows, WIDTH, count), 0, first);
    if (performance.getEntriesByName('orbitry-first-frame').length === 0) {
      performance.mark('orbitry-first-frame');
    }
  },
  wait(timeoutMs, wakeUp) {
    waker = wakeUp;
    if (timeoutMs >= 0) waitTimer = setTimeout(wake, timeoutMs);
  },
  audioNow() {
    const a = ensureAudio();
    return a ? a.currentTime : 0;
  },
  play(hz, start, ms) {
    tones.push({ hz, ms });
    const a = ensureAudio();
    if (!a) return;
    const oscillator = a.createOscillator();
    oscillator.type = 'square';
    oscillator.frequency.value = hz;
    const gain = a.createGain();
    gain.gain.value = 0.1;  // a square wave at full scale is harsh
    oscillator.connect(gain).connect(a.destination);
    oscillator.start(start);
    oscillator.stop(start + ms / 1000);
  },
  blinkTimer(periodMs) {
    clearInterval(blinkTimer);
    blinkTimer = periodMs > 0 ? setInterval(() => mod._orbitry_blink(), periodMs) : 0;
  },
  started() {
    state = 'running';
    notice.hidden = true;
  },
  ended(status, message) {
    state = 'ended';
    noticeText.textContent = (message ? message + '. ' : '') + 'Orbitry has ended.';
    notice.hidden = false;
  },
};

// --- scale: whole device pixels per screen pixel where that fits ---------------

// On a screen of fine pixels (a phone) the whole step can leave the text a
// fraction of the room it has, too small to read: there the screen fills the
// room, smoothly, once the whole step would leave more than a quarter unused.
function fit() {
  const ratio = window.devicePixelRatio || 1;
  const room = Math.min((window.innerWidth * ratio) / WIDTH, (window.innerHeight * ratio) / HEIGHT);
  let scale = room >= 1 ? Math.floor(room) : room;
  if (ratio >= 2 && scale < room * 0.75) scale = room;
  canvas.style.width = `${(WIDTH * scale) / ratio}px`;
  canvas.style.height = `${(HEIGHT * scale) / ratio}px`;
  canvas.classList.toggle('smooth', scale !== Math.floor(scale));
}

window.addEventListener('resize', () => {
  fit();
  if (mod) {
    mod._orbitry_resize();
    wake();
  }
});
fit();

// --- keyboard and mouse ---------------------------------------------------------

function modifiers(e) {
  return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0) | (e.metaKey ? 8 : 0) |
    (e.getModifierState && e.getModifierState('AltGraph') ? 16 : 0);
}

function key(name, mods) {
  mod.stringToUTF8(name, mod._orbitry_key_buffer(), 64);
  return mod._orbitry_key(mods) !== 0;
}

window.addEventListener('keydown', (e) => {
  if (!mod || e.isComposing) return;
  ensureAudio();
  if (key(e.key, modifiers(e))) {
    e.preventDefault();
    wake();
  }
});

// A touch screen's keyboard often sends no usable keydown, only the text it
// typed: each character, a line break and a deletion become their keys.
typing.addEventListener('input', (e) => {
  if (!mod) return;
  if (e.inputType === 'insertLineBreak') key('Enter', 0);
  else if (e.inputType === 'deleteContentBackward') key('Backspace', 0);
  else for (const ch of e.data || '') key(ch, 0);
  typing.value = '';
  wake();
});

// Pasted text types its first line, as if typed key by key; into the touch
// keyboard's field too, which would otherwise take every line run together.
window.addEventListener('paste', (e) => {
  if (!mod) return;
  const text = (e.clipboardData?.getData('text/plain') || '').split(/\r?\n/)[0];
  for (const ch of text) key(ch, 0);
  e.preventDefault();
  wake();
});

function pointer(e, pressed) {
  mod._orbitry_mouse(pressed, e.button, e.offsetX, e.offsetY, canvas.clientWidth, canvas.clientHeight);
  wake();
}

canvas.addEventListener('mousemove', (e) => mod && pointer(e, 0));
canvas.addEventListener('touchend', () => typing.focus({ preventScroll: true }));
canvas.addEventListener('mousedown', (e) => {
  if (!mod) return;
  e.preventDefault();
  ensureAudio();
  pointer(e, 1);
});
canvas.addEventListener('contextmenu', (e) => e.preventDefault());
again.addEventListener('click', () => {
  if (!mod) return;
  ensureAudio();
  mod._orbitry_restart();
  wake();
});

// --- the hook -------------------------------------------------------------------

window.orbitry = {
  // 25 strings of 80 characters, the glyphs as Unicode.
  text() {
    const glyphs = Array.from(mod.UTF8ToString(mod._orbitry_text()));
    const rows = [];
    for (let r = 0; r < ROWS; r++) rows.push(glyphs.slice(r * COLS, (r + 1) * COLS).join(''));
    return rows;
  },
  // 2,000 attribute bytes, row by row.
  attributes() {
    const at = mod._orbitry_attributes();
    return Array.from(mod.HEAPU8.subarray(at, at + ROWS * COLS));
  },
  // Where prompted input types, and whether the cursor shows.
  cursor() {
    const at = mod._orbitry_cursor() >> 2;
    return { row: mod.HEAP32[at], col: mod.HEAP32[at + 1], visible: mod.HEAP32[at + 2] !== 0 };
  },
  // Every tone so far.
  tones() {
    return tones.map((t) => ({ ...t }));
  },
  // Whether the program has taken every key and click given so far and
  // waits for the next. Keys given while it waits out a tone or an animation
  // step are kept up to 15, as a keyboard buffer would keep them.
  get waiting() {
    return waker !== null;
  },
  // "running", or "ended" once the program has ended.
  get state() {
    return mod ? state : 'loading';
  },
};

// --- start ----------------------------------------------------------------------

// The program starts as soon as its runtime is up, before the promise
// settles; the configuration object becomes its module.
const config = {
  page,
  print() {},
  printErr: (text) => console.warn(text),
  onRuntimeInitialized() {
    mod = config;
  },
};
createOrbitry(config).then(() => {}, (error) => {
  // A page opened from file:// may not fetch the wasm beside it.
  const hint = location.protocol === 'file:' ? ' Serve the folder over HTTP, or open orbitry.html.' : '';
  noticeText.textContent = `Orbitry could not start: ${error}.${hint}`;
  again.hidden = true;
  notice.hidden = false;
});
