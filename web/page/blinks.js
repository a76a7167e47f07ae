// What blinks, as the program hands it over, and how a blink is laid over
// the canvas: pure arithmetic for drawing.js.
import { BLINK_PHASE_MS } from './constants.js';

// Blinking text shows for a phase and hides for one, as in the other
// editions; the cursor blinks twice as fast.
export const TEXT_PERIOD = 2 * BLINK_PHASE_MS;
export const CURSOR_PERIOD = BLINK_PHASE_MS;

// An animation holds this many blinks a round, so that even the compositor's
// word to the page, once a round, is seldom.
export const ROUND = 8;

// The key frames of one round of blinks: hidden for the first half of each
// period, shown for the second.
export function blinkFrames(round = ROUND) {
  const frames = [];
  for (let i = 0; i < round; i++) {
    frames.push({ opacity: 0, offset: i / round }, { opacity: 0, offset: (i + 0.5) / round },
      { opacity: 1, offset: (i + 0.5) / round }, { opacity: 1, offset: (i + 1) / round });
  }
  return frames;
}

// The program's blink marks (numbers: the cursor's six, shown, row, column,
// colour, background and whether it sits in a blinking run, then four for
// each run, row, column, length and background) as objects.
export function marksFrom(numbers) {
  const marks = {
    cursor: numbers[0] ? { row: numbers[1], col: numbers[2], colour: numbers[3], background: numbers[4], inRun: numbers[5] !== 0 } : null,
    runs: [],
  };
  for (let i = 6; i + 3 < numbers.length; i += 4) {
    marks.runs.push({ row: numbers[i], col: numbers[i + 1], length: numbers[i + 2], background: numbers[i + 3] });
  }
  return marks;
}

// Whether the cursor of marks sits elsewhere than that of was (or either has none).
export const cursorMoved = (was, marks) => !was.cursor || !marks.cursor ||
  was.cursor.row !== marks.cursor.row || was.cursor.col !== marks.cursor.col;

// The box, in CSS pixels, of length cells from (row, col), pattern rows
// fromRow to toRow of the 16 in a cell: device pixels as the raster draws
// them at cellWidth, times scale (CSS pixels to one of the canvas's).
export function blinkBox({ row, col, length, fromRow, toRow }, cellWidth, scale) {
  const cellH = 2 * cellWidth;
  const x = (col - 1) * cellWidth;
  const y = (row - 1) * cellH + Math.floor((fromRow * cellH) / 16);
  const y2 = (row - 1) * cellH + Math.floor((toRow * cellH) / 16);
  return { left: x * scale, top: y * scale, width: length * cellWidth * scale, height: (y2 - y) * scale };
}

// The box (in canvas pixels) in device pixels, for a canvas shown at scale
// device pixels to one of its own: where it is shrunk, each device pixel
// shows the canvas pixel nearest its middle, so a canvas pixel's edge x
// falls at device pixel ceil(x * scale - 1/2).
export function shownBox(box, scale) {
  if (scale === 1) return box;
  const edge = (x) => Math.ceil(x * scale - 0.5);
  const left = edge(box.left);
  const top = edge(box.top);
  return { left, top, width: edge(box.left + box.width) - left, height: edge(box.top + box.height) - top };
}
