// The keyboard, typed and pasted text, a composing keyboard and the mouse:
// each reaches the program as the keys and clicks it reads.
import { HELD_KEYS, QUEUE_LIMIT } from './constants.js';
import { charactersOf, compositionStep, modifiers } from './typing.js';
import { program, wake } from './program.js';
import { unlockAudio } from './sound.js';
import { canvas } from './drawing.js';
import { pageStep } from './focus.js';
import { touched } from './reading.js';

const early = window.orbitryEarly || { held: [] };
const typing = document.getElementById('typing');

// Keys given before the program runs: held up to a keyboard buffer's.
export const held = early.held;

// Gives the program the key name (KeyboardEvent.key) with modifier bits
// mods; returns whether it takes it. Before it runs, the key is held.
export function key(name, mods) {
  const { mod } = program;
  if (!mod) {
    if (held.length < HELD_KEYS) held.push([name, mods]);
    return true;
  }
  mod.stringToUTF8(name, mod._orbitry_key_buffer(), 64);
  return mod._orbitry_key(mods) !== 0;
}

// Text typed at once (a paste, a touch keyboard's input): at most what the
// program's queue can take, of the first line only.
export function typeText(text) {
  for (const ch of charactersOf(text, QUEUE_LIMIT)) key(ch, 0);
  wake();
}

// --- the focus: on the program, or on the page's controls (focus.js) --------------------

const focus = { program: canvas };  // where the focus goes back to

// Where the focus is: 'program', 'control' or 'none'.
function focusOn() {
  const el = document.activeElement;
  if (el === canvas || el === typing) return 'program';
  return el && el !== document.body && el !== document.documentElement ? 'control' : 'none';
}

// The first of the page's controls that shows: the notice's (Start again,
// Retry), else Copy screen.
const firstControl = () => [...document.querySelectorAll('#notice button, #controls button')]
  .find((b) => !b.hidden && b.getClientRects().length > 0) || document.getElementById('copy');

function moveFocus(to) {
  if (to === 'controls') {
    focus.program = document.activeElement === typing ? typing : canvas;
    firstControl().focus();
  } else {
    focus.program.focus({ preventScroll: true });
  }
}

// The focus starts on the program.
export function focusProgram() {
  canvas.focus({ preventScroll: true });
}

window.addEventListener('keydown', (e) => {
  if (e.isComposing) return;
  const step = pageStep(e, focusOn());
  if (step === 'page') return;
  if (step) {
    e.preventDefault();
    moveFocus(step);
    return;
  }
  if (!program.mod) return;
  touched(false);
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
  if (!program.mod) return;
  if (e.inputType === 'insertLineBreak' || e.inputType === 'insertParagraph') key('Enter', 0);
  else if (e.inputType === 'deleteContentBackward') key('Backspace', 0);
  else if (e.inputType === 'deleteContentForward') key('Delete', 0);
  else if (e.inputType.startsWith('insert') && e.data) {
    typeText(e.data);
    return;
  }
  wake();
});

// A composing keyboard: each step types what it adds and takes back what it
// removes (see typing.js).
const composing = { text: '' };
// Whether a composition is under way (its text not yet committed).
export const isComposing = () => composing.text !== '';
function composeTo(text) {
  const step = compositionStep(composing.text, text || '', QUEUE_LIMIT);
  for (let i = 0; i < step.backspaces; i++) key('Backspace', 0);
  for (const ch of step.typed) key(ch, 0);
  composing.text = Array.from(text || '').join('');
  wake();
}
typing.addEventListener('compositionstart', () => { composing.text = ''; });
typing.addEventListener('compositionupdate', (e) => composeTo(e.data));
typing.addEventListener('compositionend', (e) => {
  composeTo(e.data);
  composing.text = '';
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

// --- the mouse -------------------------------------------------------------------------

function pointer(e, pressed) {
  program.mod._orbitry_mouse(pressed, e.button, e.offsetX, e.offsetY, canvas.clientWidth, canvas.clientHeight);
  wake();
}

canvas.addEventListener('mousemove', (e) => program.mod && pointer(e, 0));
// A press on the screen is the program's: the focus comes back to it (the
// press itself takes no focus, mousedown's default being kept off), but for
// the touch keyboard's field, which stays up.
canvas.addEventListener('pointerdown', (e) => {
  touched(e.pointerType !== 'mouse');
  if (document.activeElement !== typing) focusProgram();
});
canvas.addEventListener('mousedown', (e) => {
  if (!program.mod) return;
  e.preventDefault();
  unlockAudio();
  pointer(e, 1);
});
canvas.addEventListener('contextmenu', (e) => e.preventDefault());
