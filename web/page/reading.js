// Reading aloud and copying: the screen's rows as text for a screen reader
// (without their frames) and for the clipboard, and a live region that says
// where things stand once the screen is still, from the program's own
// description of it (telling.js works out the words). The touch keyboard
// follows what a prompt takes, and comes up by itself when a prompt opens
// after a tap.
import { ROWS } from './constants.js';
import { keyboardFor, plainRows, told } from './telling.js';
import { stillness } from './stillness.js';
import { description, takeHeard, takeSaid } from './described.js';
import { program, screenRows } from './program.js';

const rowsEl = document.getElementById('rows');
const said = document.getElementById('said');
const typing = document.getElementById('typing');
for (let r = 0; r < ROWS; r++) rowsEl.append(document.createElement('div'));

// The screen is still once the program has waited this long for a key: a
// burst of typing or a held key is told once, where it ended.
const STILL_MS = 300;

const voice = {
  told: null,      // the screen as last told: { description, heard, said }
  tapped: false,   // the player's last key or click was a tap
  prompt: false,   // a prompt had the focus at the last description
};

// Says text in the live region; the same text again is said again.
export function announce(text) {
  if (!text) return;
  said.textContent = said.textContent === text ? `${text}\u00a0` : text;
}

// The screen as it stands now: its rows copied into the text the reader
// reads, and what changed since it was last told said, from the
// description alone.
function tellNow() {
  if (!program.mod || document.hidden) return;
  plainRows(screenRows()).forEach((text, r) => {
    if (rowsEl.children[r].textContent !== text) rowsEl.children[r].textContent = text;
  });
  const now = { description: description(), heard: takeHeard(), said: takeSaid() };
  announce(told(voice.told, now));
  voice.told = now;
}
const still = stillness(STILL_MS, tellNow);

// The program waits for a key: the screen is told once it has been still.
export const settled = () => still.change();

// The player's last key or click: a tap or not. A prompt that opens after a
// tap brings up the touch keyboard.
export function touched(tap) {
  voice.tapped = tap;
}

// A new description: the touch keyboard for what is asked, brought up when
// a prompt opens after a tap.
export function described() {
  const { focus } = description();
  const { mode, hint } = keyboardFor(focus);
  if (typing.inputMode !== mode) typing.inputMode = mode;
  if (typing.enterKeyHint !== hint) typing.enterKeyHint = hint;
  const prompt = focus.kind === 'prompt';
  if (prompt && !voice.prompt && voice.tapped && document.activeElement !== typing) typing.focus({ preventScroll: true });
  voice.prompt = prompt;
}

// --- copying the screen ---------------------------------------------------------------

// The 25 rows as plain text, one line each, without their trailing blanks.
export const screenText = () => screenRows().map((r) => r.replace(/ +$/, '')).join('\n');

// Where the clipboard's interface is missing or refused: the text copy
// selected and copied, which the copy handler below turns into the rows as
// they stand.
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
    navigator.clipboard.writeText(text).then(done, copyBySelection);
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
