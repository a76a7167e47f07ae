// The touch screen: the key bar of the keys a touch screen lacks, the touch
// keyboard brought up and put away, a tap on the screen where a line is
// asked, and the control that shows the whole screen or the window that
// has the focus.
import { keyRepeater } from './repeat.js';
import { key, isComposing } from './input.js';
import { program, waiting, wake } from './program.js';
import { unlockAudio } from './sound.js';
import { copyScreen, touched } from './reading.js';
import { description } from './described.js';
import { toggleView } from './room.js';
import { canvas } from './drawing.js';

const keybar = document.getElementById('keybar');
const keyboardButton = document.getElementById('keyboard');
const viewButton = document.getElementById('view');
const typing = document.getElementById('typing');
const repeater = keyRepeater();

// Each key reaches the program as the same key pressed on a keyboard does.
function press(button) {
  unlockAudio();
  if (key(button.dataset.key, 0)) wake();
}
function stopRepeat() {
  repeater.release();
  for (const b of keybar.querySelectorAll('.down')) b.classList.remove('down');
}

function toggleKeyboard() {
  if (document.activeElement === typing) typing.blur();
  else typing.focus({ preventScroll: true });
}

keybar.addEventListener('pointerdown', (e) => {
  const button = e.target.closest('button');
  if (!button) return;
  e.preventDefault();  // the focus, and with it the touch keyboard, stays where it is
  touched(e.pointerType !== 'mouse');
  if (button === viewButton) {
    toggleView();
    return;
  }
  if (button === keyboardButton) {
    toggleKeyboard();
    return;
  }
  if (button.classList.contains('copy')) {
    copyScreen();
    return;
  }
  button.classList.add('down');
  repeater.hold(button.dataset.key, () => press(button));
});
for (const type of ['pointerup', 'pointercancel', 'pointerleave']) keybar.addEventListener(type, stopRepeat);
// Pressed without a pointer (a screen reader, a keyboard on the button).
keybar.addEventListener('click', (e) => {
  const button = e.target.closest('button');
  if (!button || e.detail !== 0) return;
  if (button === viewButton) toggleView();
  else if (button === keyboardButton) toggleKeyboard();
  else if (button.classList.contains('copy')) copyScreen();
  else press(button);
});

typing.addEventListener('focus', () => keyboardButton.setAttribute('aria-pressed', 'true'));
typing.addEventListener('blur', () => {
  keyboardButton.setAttribute('aria-pressed', 'false');
  if (!isComposing()) typing.value = '';
});

// A tap brings up the touch keyboard where a line is asked, or may be about
// to be (the program is still on its way there); in a list it only clicks.
canvas.addEventListener('touchend', () => {
  if (program.mod && (description().focus.kind === 'prompt' || !waiting())) typing.focus({ preventScroll: true });
});
