// A phone held upright draws the whole screen with rows too short to read;
// there the page shows the active window instead, across the room's width,
// with the rest of the screen around it where the room has space. Pure: the
// room, the pixel ratio and the window in cells in, the canvas and its frame
// out; room.js applies them.
import { COLS, MAX_CELL, ROWS } from './constants.js';

// A whole screen whose rows would be shorter than this (CSS pixels) follows
// the active window.
export const SHORTEST_ROW = 12;

// Whether a room whose whole screen draws rows of rowHeight CSS pixels shows
// the active window rather than the whole screen.
export const followsWindow = (rowHeight) => rowHeight < SHORTEST_ROW;

// The offset (device pixels) of a screen size long along one side of a room
// size long that shows the stretch from `from` to `to` of it: that stretch in
// the middle of the room, moved no further than keeps it whole, and where the
// screen is larger than the room, no further than keeps the room covered.
// A browser lays pages out in 64ths of a CSS pixel, so the offset is the
// nearest of those bounds that falls exactly on one (else the screen's
// edge columns would be drawn blended across two device pixels).
function offsetFor(room, size, from, to, ratio) {
  const centred = Math.floor((room - (to - from)) / 2) - from;
  const lowest = Math.max(Math.min(0, room - size), -from);
  const highest = Math.min(Math.max(0, room - size), room - to);
  const at = Math.min(highest, Math.max(lowest, centred));
  const exact = (k) => Math.abs((k * 64) / ratio - Math.round((k * 64) / ratio)) < 1e-6;
  for (let d = 0; at - d >= lowest || at + d <= highest; d++) {
    if (at - d >= lowest && exact(at - d)) return at - d;
    if (at + d <= highest && exact(at + d)) return at + d;
  }
  return at;
}

// The screen drawn so that the window win (its rectangle in cells, rows and
// columns from 1, its shadow included) fills the width (or, for a tall one,
// the height) of a room of width x height CSS pixels at ratio device pixels
// to one, in cells of whole device pixels: { cell, canvas, frame } as
// layout.js's placement gives them, the frame's corner on a whole device
// pixel that the layout holds exactly, and outside the room where the
// screen runs past it. Null where the
// window would be drawn no larger than the whole screen is.
export function windowView({ width, height, ratio, window: win }) {
  const cols = win.right - win.left + 1;
  const rows = win.bottom - win.top + 1;
  const roomW = Math.floor(width * ratio);
  const roomH = Math.floor(height * ratio);
  const cell = Math.min(MAX_CELL, Math.floor(roomW / cols), Math.floor(roomH / (2 * rows)));
  const whole = Math.min(Math.floor(roomW / COLS), Math.floor(roomH / (2 * ROWS)));
  if (cell <= whole || cell < 1) return null;
  const screenW = COLS * cell;
  const screenH = 2 * ROWS * cell;
  const x = offsetFor(roomW, screenW, (win.left - 1) * cell, win.right * cell, ratio);
  const y = offsetFor(roomH, screenH, (win.top - 1) * 2 * cell, win.bottom * 2 * cell, ratio);
  return {
    cell,
    shrunk: false,
    canvas: { width: screenW, height: screenH },
    frame: { left: x / ratio, top: y / ratio, width: screenW / ratio, height: screenH / ratio },
  };
}
