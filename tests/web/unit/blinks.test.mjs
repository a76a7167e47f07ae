// What blinks: the program's marks read, the boxes laid over the canvas, and
// the periods, which are the program's.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { BLINK_PHASE_MS } from '../../../web/page/constants.js';
import { CURSOR_PERIOD, TEXT_PERIOD, blinkBox, blinkFrames, cursorMoved, marksFrom, shownBox } from '../../../web/page/blinks.js';

test('blinking text shows for the program\'s phase and hides for one; the cursor twice as fast', () => {
  assert.equal(TEXT_PERIOD, 2 * BLINK_PHASE_MS);
  assert.equal(CURSOR_PERIOD, BLINK_PHASE_MS);
  const frames = blinkFrames(2);
  assert.deepEqual(frames.map((f) => [f.opacity, f.offset]),
    [[0, 0], [0, 0.25], [1, 0.25], [1, 0.5], [0, 0.5], [0, 0.75], [1, 0.75], [1, 1]]);
});

test('the marks: the cursor, then runs of four numbers each', () => {
  assert.deepEqual(marksFrom([1, 5, 10, 7, 1, 0, 25, 3, 1, 1, 25, 78, 1, 1]), {
    cursor: { row: 5, col: 10, colour: 7, background: 1, inRun: false },
    runs: [{ row: 25, col: 3, length: 1, background: 1 }, { row: 25, col: 78, length: 1, background: 1 }],
  });
  assert.deepEqual(marksFrom([0, 1, 1, 7, 0, 0]), { cursor: null, runs: [] });
  const at = (row, col) => marksFrom([1, row, col, 7, 0, 0]);
  assert.equal(cursorMoved(at(5, 10), at(5, 10)), false);
  assert.equal(cursorMoved(at(5, 10), at(5, 11)), true);
  assert.equal(cursorMoved(marksFrom([0, 1, 1, 7, 0, 0]), at(1, 1)), true);
});

test('a blink\'s box covers its cells\' pattern rows, in the raster\'s device pixels', () => {
  // The cursor's two rows of cell (2, 3), cells 8 wide, shown at one CSS pixel a device pixel.
  assert.deepEqual(blinkBox({ row: 2, col: 3, length: 1, fromRow: 14, toRow: 16 }, 8, 1),
    { left: 16, top: 30, width: 8, height: 2 });
  // Three whole cells of 10 x 20, shown at half size.
  assert.deepEqual(blinkBox({ row: 1, col: 1, length: 3, fromRow: 0, toRow: 16 }, 10, 0.5),
    { left: 0, top: 0, width: 15, height: 10 });
  // Cells 9 wide: the cursor starts where the raster's row 14 starts (floor(14 * 18 / 16) = 15).
  assert.deepEqual(blinkBox({ row: 1, col: 1, length: 1, fromRow: 14, toRow: 16 }, 9, 1),
    { left: 0, top: 15, width: 9, height: 3 });
});

test('on a shrunk screen a blink\'s box falls on the device pixels that show its canvas pixels', () => {
  const box = { left: 16, top: 30, width: 8, height: 2 };
  assert.deepEqual(shownBox(box, 1), box);
  // 640 canvas pixels on 500 device pixels: device pixel d shows canvas pixel floor((d + 0.5) / 0.78125).
  const scale = 500 / 640;
  const shows = (d) => Math.floor((d + 0.5) / scale);
  // The device pixels inside show the box's canvas pixels, those just outside others.
  const at = shownBox(box, scale);
  const inside = (from, length, first, end) => shows(from) >= first && shows(from + length - 1) < end &&
    shows(from - 1) < first && shows(from + length) >= end;
  assert.ok(inside(at.left, at.width, 16, 24), JSON.stringify(at));
  assert.ok(inside(at.top, at.height, 30, 32), JSON.stringify(at));
});
