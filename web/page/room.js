// The room: the screen as large as the window allows, and on a touch screen
// the key bar in the room it leaves, laid out again at every change of size,
// zoom or device pixel ratio.
import { placement } from './layout.js';
import { canvas, placeBlinks, sizeCanvas } from './drawing.js';
import { program, wake } from './program.js';

const frame = document.getElementById('frame');
const keybar = document.getElementById('keybar');
export const coarse = window.matchMedia('(pointer: coarse)');

// Lays the room out for the window as it is now.
export function layOut() {
  const touch = coarse.matches;
  const ratio = window.devicePixelRatio || 1;
  const place = placement({ width: window.innerWidth, height: window.innerHeight, ratio, touch });
  keybar.hidden = !touch;
  keybar.className = touch ? place.bar : '';
  const { left, top, width, height } = place.frame;
  Object.assign(frame.style, { left: `${left}px`, top: `${top}px`, width: `${width}px`, height: `${height}px` });
  frame.classList.add('placed');
  const shown = (width * ratio) / place.canvas.width;
  if (sizeCanvas(place.canvas.width, place.canvas.height, place.cell, { ratio, shown }) && program.mod) {
    program.mod._orbitry_cell_width(place.cell);
  }
  placeBlinks();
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
