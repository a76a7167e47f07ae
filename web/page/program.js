// The running program as the page sees it: its module once it runs, its
// screen's text, attributes and cursor, and its waits for input and its
// pauses, which are held while the page is hidden.
import { COLS, ROWS } from './constants.js';

// program.mod: the program's module once it runs (null before).
export const program = { mod: null };

const waits = {
  waker: null,    // wakes the program's wait for input
  due: false,     // an event came while the page was hidden
  timer: 0,       // the wait's deadline
  sleeper: null,  // the program's pause: { wake, left, since, timer }
};

// Wakes the program's wait for input, now or once the page is shown.
export function wake() {
  if (!waits.waker) return;
  if (document.hidden) {
    waits.due = true;
    return;
  }
  const w = waits.waker;
  waits.waker = null;
  clearTimeout(waits.timer);
  w();
}

// Whether the program waits for input.
export const waiting = () => waits.waker !== null;

// The program waits for input until woken, or timeoutMs have gone by (when
// not negative).
export function waitFor(timeoutMs, wakeUp) {
  waits.waker = wakeUp;
  if (timeoutMs >= 0 && !document.hidden) waits.timer = setTimeout(wake, timeoutMs);
}

function sleepOn() {
  const s = waits.sleeper;
  s.since = performance.now();
  s.timer = setTimeout(() => {
    waits.sleeper = null;
    s.wake();
  }, s.left);
}

// The program pauses for ms, counted while the page is shown.
export function sleepFor(ms, wakeUp) {
  waits.sleeper = { wake: wakeUp, left: ms, since: 0, timer: 0 };
  if (!document.hidden) sleepOn();
}

// The page is hidden: a pause stops counting, a wait's deadline is looked
// at again when shown.
export function holdWaits() {
  const s = waits.sleeper;
  if (s) {
    clearTimeout(s.timer);
    s.left = Math.max(0, s.left - (performance.now() - s.since));
  }
  clearTimeout(waits.timer);
}

// The page is shown again: a pause goes on, and a wait is woken to look again.
export function resumeWaits() {
  if (waits.sleeper) sleepOn();
  if (waits.due || (program.mod && waits.waker)) {
    waits.due = false;
    wake();
  }
}

// --- the program's screen ----------------------------------------------------------

// 25 strings of 80 characters, the glyphs as Unicode.
export function screenRows() {
  const glyphs = Array.from(program.mod.UTF8ToString(program.mod._orbitry_text()));
  const rows = [];
  for (let r = 0; r < ROWS; r++) rows.push(glyphs.slice(r * COLS, (r + 1) * COLS).join(''));
  return rows;
}

// 2,000 attribute bytes, row by row.
export function screenAttributes() {
  const at = program.mod._orbitry_attributes();
  return Array.from(program.mod.HEAPU8.subarray(at, at + ROWS * COLS));
}

// Where prompted input types, and whether the cursor shows.
export function screenCursor() {
  const { mod } = program;
  const at = mod._orbitry_cursor() >> 2;
  return { row: mod.HEAP32[at], col: mod.HEAP32[at + 1], visible: mod.HEAP32[at + 2] !== 0 };
}
