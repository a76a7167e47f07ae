// The room's arithmetic: how large the screen is drawn, in whole device
// pixels, and where the touch key bar goes. Pure: the window's size and
// pixel ratio in, sizes out; room.js applies them.
import { COLS, MAX_CELL, ROWS } from './constants.js';

export const BAR_BELOW = 164;  // the key bar's height under the screen (style.css)
export const BAR_BESIDE = 172; // and its width beside it

// The cell width in device pixels for a room of w x h CSS pixels: 80 x 25
// cells of w x 2w keep the screen's 16:10 shape, and whole device pixels keep
// every glyph sharp. Below 8 (a room under 640 x 400 device pixels) the cells
// stay 8 wide and the browser shrinks the whole screen to fit, pixel by
// nearest pixel (style.css), never blending two colours.
export function cellsFor(w, h, ratio) {
  return Math.min(MAX_CELL, Math.floor(Math.min((w * ratio) / COLS, (h * ratio) / (2 * ROWS))));
}

// A browser lays pages out in 64ths of a CSS pixel: a corner at device
// pixel k falls exactly on it only where k / ratio is a whole number of
// them, else the canvas's edge columns are drawn blended across two device
// pixels. The nearest such k at or below at (0 always is one).
export function exactOffset(at, ratio) {
  for (let k = Math.max(0, at); k > 0; k--) {
    const units = (k * 64) / ratio;
    if (Math.abs(units - Math.round(units)) < 1e-6) return k;
  }
  return 0;
}

// The screen in a window of width x height CSS pixels at ratio device pixels
// to one: where the key bar goes on a touch screen ('below', 'beside' or
// 'none'), the room it leaves the screen, the cell width drawn, whether
// the screen is shrunk to fit, the canvas's pixels, and the frame that shows it, in CSS pixels, its corner on
// a whole device pixel.
export function placement({ width, height, ratio, touch }) {
  let w = width;
  let h = height;
  let bar = 'none';
  if (touch) {
    const below = cellsFor(w, h - BAR_BELOW, ratio);
    const beside = cellsFor(w - BAR_BESIDE, h, ratio);
    bar = beside > below ? 'beside' : 'below';
    if (bar === 'below') h -= BAR_BELOW;
    else w -= BAR_BESIDE;
  }
  const cells = cellsFor(w, h, ratio);
  const cell = Math.max(8, cells);
  // The screen's size in device pixels, then shrunk where the room is smaller.
  let devW = COLS * cell;
  let devH = 2 * ROWS * cell;
  if (cells < 8) {
    const shrink = Math.min((w * ratio) / devW, (h * ratio) / devH);
    devW *= shrink;
    devH *= shrink;
  }
  // On whole device pixels, so that the browser does not resample the canvas.
  const left = exactOffset(Math.floor((w * ratio - devW) / 2), ratio) / ratio;
  const top = exactOffset(Math.floor((h * ratio - devH) / 2), ratio) / ratio;
  return {
    bar,
    room: { width: w, height: h },
    cell,
    shrunk: cells < 8,
    canvas: { width: COLS * cell, height: 2 * ROWS * cell },
    frame: { left: Math.max(0, left), top: Math.max(0, top), width: devW / ratio, height: devH / ratio },
  };
}
