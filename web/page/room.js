// The room: the screen as large as the window allows, and on a touch screen
// the key bar in the room it leaves, laid out again at every change of size,
// zoom or device pixel ratio. Where the whole screen's rows would be too
// short to read (a phone held upright) the room shows the active window
// across its width instead, moving to the next as the focus moves, unless
// the player has asked for the whole screen.
import { ROWS } from './constants.js';
import { placement } from './layout.js';
import { followsWindow, windowView } from './follow.js';
import { description } from './described.js';
import { canvas, cellWidth, placeBlinks, sizeCanvas } from './drawing.js';
import { program, wake } from './program.js';

const frame = document.getElementById('frame');
const keybar = document.getElementById('keybar');
const viewButton = document.getElementById('view');
const controls = document.getElementById('controls');
export const coarse = window.matchMedia('(pointer: coarse)');

// The hint to the page's controls keeps this clear of the screen (CSS pixels).
const HINT_GAP = 8;

// shown: 'screen' or 'window', as laid out; wanted: whether the player lets
// the room follow the window; active: the window it follows.
const view = { shown: 'screen', wanted: true, active: null };

// What the room shows: 'window' (the active window) or 'screen' (the whole).
export const shownView = () => view.shown;

// Lays the room out for the window as it is now.
export function layOut() {
  const touch = coarse.matches;
  const ratio = window.devicePixelRatio || 1;
  const whole = placement({ width: window.innerWidth, height: window.innerHeight, ratio, touch });
  const follows = touch && followsWindow(whole.frame.height / ROWS);
  view.active = description().active;
  const followed = follows && view.wanted && view.active ? windowView({ ...whole.room, ratio, window: view.active.shadowed }) : null;
  const place = followed || whole;
  view.shown = followed ? 'window' : 'screen';
  keybar.hidden = !touch;
  keybar.className = touch ? whole.bar : '';
  viewButton.hidden = !follows;
  viewButton.setAttribute('aria-pressed', String(view.wanted));
  // The frame is laid out where the whole screen goes, so that following a
  // window never shifts the page's layout; the window is shown by a
  // transform of it, to whole device pixels.
  const { left, top, width, height } = whole.frame;
  Object.assign(frame.style, { left: `${left}px`, top: `${top}px`, width: `${width}px`, height: `${height}px` });
  frame.classList.add('placed');
  // A move to another window at the same scale glides (not under reduced
  // motion, style.css); a new scale is drawn at once.
  frame.classList.toggle('gliding', followed !== null && place.cell === cellWidth());
  const scale = followed ? followed.frame.width / width : 1;
  frame.style.transform = followed ?
    `translate(${followed.frame.left - left}px, ${followed.frame.top - top}px) scale(${scale})` : '';
  // The hint shows where it fits beside or below the screen (its box is
  // laid out there whether shown or not).
  const beside = (window.innerWidth - width) / 2 - HINT_GAP;
  const below = (window.innerHeight - height) / 2 - HINT_GAP;
  const fits = controls.offsetWidth <= beside || controls.offsetHeight <= below;
  controls.classList.toggle('roomy', !touch && fits);
  // What blinks is laid out in the frame's own pixels, which the transform
  // scales on to the device's.
  const shown = (place.frame.width * ratio) / place.canvas.width;
  if (sizeCanvas(place.canvas.width, place.canvas.height, place.cell, { ratio: ratio * scale, shown }) && program.mod) {
    program.mod._orbitry_cell_width(place.cell);
  }
  placeBlinks();
}

const sameWindow = (a, b) => a === b || (!!a && !!b && ['top', 'left', 'bottom', 'right'].every((k) => a.shadowed[k] === b.shadowed[k]));

// The description changed: where the room follows the window and the active
// one is another, the room moves to it (once the program's present has
// returned, never inside it).
export function followFocus() {
  if (!view.wanted || viewButton.hidden || sameWindow(view.active, description().active)) return;
  queueMicrotask(layOut);
}

// The key bar's control: the whole screen, or back to following the window.
export function toggleView() {
  view.wanted = !view.wanted;
  layOut();
}

// A change of size, of zoom or of device pixel ratio.
const watch = { ratio: null };
function watchRatio() {
  watch.ratio?.removeEventListener('change', onResize);
  watch.ratio = window.matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
  watch.ratio.addEventListener('change', onResize);
}
function onResize() {
  watchRatio();
  if (document.hidden) return;  // laid out again when shown
  layOut();
  if (program.mod) {
    program.mod._orbitry_resize();
    wake();
  }
}

// Lays the room out now and whenever the window changes.
export function watchRoom() {
  window.addEventListener('resize', onResize);
  coarse.addEventListener('change', onResize);
  watchRatio();
  layOut();
}
