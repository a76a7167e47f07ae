// The canvas: the program's pixels drawn into it, and what blinks laid over
// it in time by the compositor, with no drawing and no timer.
import { PALETTE } from './constants.js';
import { CURSOR_PERIOD, ROUND, TEXT_PERIOD, blinkBox, blinkFrames, cursorMoved, marksFrom, shownBox } from './blinks.js';

export const canvas = document.getElementById('screen');
const context = canvas.getContext('2d', { alpha: false });
const blinkLayer = document.getElementById('blinks');

const drawn = { frames: 0, cellWidth: 8, shown: 1 };

// The canvas frames drawn so far.
export const framesDrawn = () => drawn.frames;
// Device pixels of a cell's width on the canvas.
export const cellWidth = () => drawn.cellWidth;

// Cells of cell device pixels across: the canvas takes that size (cleared
// to black) when it changes, shown at device pixels per canvas pixel
// (1, or less where the screen is shrunk to fit) at ratio device pixels to
// a CSS pixel. What blinks is laid out in device pixels, on the edges where
// the canvas's pixels are shown, so that its edges never fall between two
// device pixels. Returns whether the cell size changed.
export function sizeCanvas(width, height, cell, { ratio, shown }) {
  blinkLayer.style.transform = `scale(${1 / ratio})`;
  drawn.shown = shown;
  if (canvas.width !== width) {
    canvas.width = width;
    canvas.height = height;
    context.fillStyle = PALETTE[0];
    context.fillRect(0, 0, canvas.width, canvas.height);
  }
  const changed = cell !== drawn.cellWidth;
  drawn.cellWidth = cell;
  return changed;
}

// The program's pixels (heap bytes from pixels, width across) of the
// rectangle x, y, w, h, into the canvas.
export function show(heap, pixels, width, x, y, w, h) {
  if (width !== canvas.width) return;  // drawn for a size the canvas has left
  const rows = new Uint8ClampedArray(heap.buffer, pixels + y * width * 4, h * width * 4);
  context.putImageData(new ImageData(rows, width, h), 0, y, x, 0, w, h);
  drawn.frames++;
  if (performance.getEntriesByName('orbitry-first-frame').length === 0) {
    performance.mark('orbitry-first-frame');
  }
}

// --- blinking, over the canvas ---------------------------------------------------

// The canvas holds every cell in its shown phase; here the hidden phase is
// laid over it. Three layers: the hidden text, the cursor's colour where it
// shows over hidden text, and the cursor's hiding; the first and the last
// blink, each as one animation of its opacity, which the compositor runs.
const textLayer = document.createElement('div');
const steadyLayer = document.createElement('div');
const cursorLayer = document.createElement('div');
steadyLayer.className = 'steady';
blinkLayer.append(textLayer, steadyLayer, cursorLayer);

const blink = {
  marks: { cursor: null, runs: [] },
  textEpoch: null,    // when the text's blink began, on the document timeline
  cursorEpoch: null,  // when the cursor last moved
  text: null,         // the animations
  cursor: null,
};

function blinking(layer, period, epoch) {
  const animation = layer.animate(blinkFrames(), { duration: period * ROUND, iterations: Infinity });
  animation.startTime = epoch;
  return animation;
}

function cover(row, col, length, fromRow, toRow, colour) {
  const el = document.createElement('div');
  el.style.background = PALETTE[colour];
  const box = shownBox(blinkBox({ row, col, length, fromRow, toRow }, drawn.cellWidth, 1), drawn.shown);
  Object.assign(el.style, { left: `${box.left}px`, top: `${box.top}px`, width: `${box.width}px`, height: `${box.height}px` });
  return el;
}

// A player who asks for less motion sees what blinks steady, as the canvas
// holds it: shown.
const still = window.matchMedia('(prefers-reduced-motion: reduce)');

// Lays the blink marks over the canvas again (after a change of size too).
export function placeBlinks() {
  const now = document.timeline.currentTime;
  const marks = still.matches ? { cursor: null, runs: [] } : blink.marks;
  const c = marks.cursor;
  textLayer.replaceChildren(...marks.runs.map((run) => cover(run.row, run.col, run.length, 0, 16, run.background)));
  steadyLayer.replaceChildren(...(c && c.inRun ? [cover(c.row, c.col, 1, 14, 16, c.colour)] : []));
  cursorLayer.replaceChildren(...(c ? [cover(c.row, c.col, 1, 14, 16, c.background)] : []));
  if (marks.runs.length === 0) {
    blink.textEpoch = null;
    blink.text?.cancel();
    blink.text = null;
  } else if (!blink.text) {
    blink.textEpoch = blink.textEpoch ?? now;
    blink.text = blinking(textLayer, TEXT_PERIOD, blink.textEpoch);
  }
  if (!c) {
    blink.cursor?.cancel();
    blink.cursor = null;
  } else if (!blink.cursor) {
    blink.cursor = blinking(cursorLayer, CURSOR_PERIOD, blink.cursorEpoch ?? now);
  } else if (blink.cursor.startTime !== blink.cursorEpoch) {
    blink.cursor.startTime = blink.cursorEpoch;
  }
}

// The program's blink marks (see blinks.js): the cursor shows at once where
// typing goes, then blinks.
export function setBlinks(numbers) {
  const marks = marksFrom(numbers);
  if (marks.cursor && cursorMoved(blink.marks, marks)) blink.cursorEpoch = document.timeline.currentTime;
  blink.marks = marks;
  placeBlinks();
}
still.addEventListener('change', placeBlinks);
