// Reading aloud and copying: the screen's rows as text for a screen reader
// and for the clipboard, and a live region that says what changed once the
// program waits for a key. What is said is worked out by describe.js; here
// it is said: a flood (a key held down, an animation) once it settles, at
// most twice a second.
import { ROWS } from './constants.js';
import { describe, keyboardFor } from './describe.js';
import { program, screenAttributes, screenCursor, screenRows } from './program.js';

const rowsEl = document.getElementById('rows');
const said = document.getElementById('said');
const typing = document.getElementById('typing');
for (let r = 0; r < ROWS; r++) rowsEl.append(document.createElement('div'));

const voice = {
  before: null,               // the screen last described
  prompt: { row: 0, col: 0 }, // where the line being typed starts
  saidAt: 0,
  timer: 0,
  pending: [],
  settleTimer: 0,
};

// Says text (nothing when empty) in the live region, with what else is due.
export function announce(text) {
  if (!text) return;
  voice.pending.push(text);
  clearTimeout(voice.timer);
  const wait = Math.max(100, voice.saidAt + 500 - performance.now());
  voice.timer = setTimeout(() => {
    said.textContent = voice.pending.join(' ');
    voice.pending = [];
    voice.saidAt = performance.now();
  }, wait);
}

// The touch keyboard for what is asked (see describe.js).
function setKeyboardFor(row) {
  const { mode, hint } = keyboardFor(row);
  if (typing.inputMode !== mode) typing.inputMode = mode;
  if (typing.enterKeyHint !== hint) typing.enterKeyHint = hint;
}

// The screen as it stands now: its rows copied into the text the reader
// reads, and what changed said.
function describeNow() {
  if (!program.mod || document.hidden) return;
  const now = { rows: screenRows(), attrs: screenAttributes(), cursor: screenCursor() };
  now.rows.forEach((row, r) => {
    const text = row.replace(/ +$/, '');
    if (rowsEl.children[r].textContent !== text) rowsEl.children[r].textContent = text;
  });
  const told = describe(voice.before, now, voice.prompt);
  voice.before = now;
  voice.prompt = told.prompt;
  setKeyboardFor(told.asked);
  announce(told.text);
}

// The program waits for a key: once it has waited 60 ms, the screen is
// what that key made of it.
export function settled() {
  clearTimeout(voice.settleTimer);
  voice.settleTimer = setTimeout(describeNow, 60);
}

// --- copying the screen ---------------------------------------------------------------

// The 25 rows as plain text, one line each, without their trailing blanks.
export const screenText = () => screenRows().map((r) => r.replace(/ +$/, '')).join('\n');

function copyBySelection() {
  const range = document.createRange();
  range.selectNodeContents(rowsEl);
  getSelection().removeAllRanges();
  getSelection().addRange(range);
  document.execCommand('copy');
  getSelection().removeAllRanges();
}

// Copies the 25 rows to the clipboard.
export function copyScreen() {
  if (!program.mod) return;
  const text = screenText();
  const done = () => announce('Screen copied.');
  if (navigator.clipboard?.writeText) {
    navigator.clipboard.writeText(text).then(done, () => copyBySelection());
  } else {
    copyBySelection();
  }
}
document.getElementById('copy').addEventListener('click', copyScreen);

// Select-all and copy, a copy with nothing selected, or a selection of the
// screen's text: the 25 rows as they stand.
document.addEventListener('copy', (e) => {
  if (!program.mod) return;
  const selection = getSelection();
  if (!selection.isCollapsed && !selection.containsNode(rowsEl, true) && !typing.contains(selection.anchorNode)) return;
  e.clipboardData.setData('text/plain', screenText());
  e.preventDefault();
});
