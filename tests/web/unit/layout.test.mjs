// The room's arithmetic: the cell size, the key bar's place, and the frame
// on whole device pixels.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { BAR_BELOW, BAR_BESIDE, cellsFor, exactOffset, placement } from '../../../web/page/layout.js';
import { COLS, MAX_CELL, ROWS } from '../../../web/page/constants.js';

test('the cell is the widest whole number of device pixels that fits, up to the widest drawn', () => {
  const cases = [
    // width, height, ratio, cells
    [640, 400, 1, 8],
    [1280, 800, 1, 16],
    [1920, 1080, 1, 21],     // the height limits: 1080 / 50
    [1279, 800, 1, 15],
    [1024, 768, 1.25, 16],
    [412, 823, 1.75, 9],
    [639, 400, 1, 7],
    [8000, 5000, 1, MAX_CELL],
  ];
  for (const [w, h, ratio, cells] of cases) assert.equal(cellsFor(w, h, ratio), cells, `${w} x ${h} at ${ratio}`);
});

test('the screen keeps its shape and sits in the middle, its corner on a whole device pixel', () => {
  for (const ratio of [1, 1.25, 1.5, 1.75, 2, 3]) {
    for (const [width, height] of [[1366, 768], [1001, 701], [412, 823], [1920, 1080]]) {
      const p = placement({ width, height, ratio, touch: false });
      const what = `${width} x ${height} at ${ratio}`;
      assert.equal(p.bar, 'none');
      assert.deepEqual(p.canvas, { width: COLS * p.cell, height: 2 * ROWS * p.cell }, what);
      if (!p.shrunk) assert.equal(p.frame.width * ratio, p.canvas.width, `${what}: one canvas pixel a device pixel`);
      // The corner on a whole device pixel that is a whole number of 64ths of a CSS pixel.
      const whole = (x) => Math.abs(x - Math.round(x)) < 1e-6;
      for (const at of [p.frame.left, p.frame.top]) assert.ok(whole(at * ratio) && whole(at * 64), `${what}: ${at}`);
      assert.ok(p.frame.left + p.frame.width <= width + 1e-9 && p.frame.top + p.frame.height <= height + 1e-9, what);
    }
  }
});

test('a corner falls on the nearest device pixel the layout holds exactly', () => {
  const cases = [
    // device pixel, ratio, the one used
    [93, 1, 93], [93, 2, 93], [93, 1.25, 90], [93, 1.5, 93], [93, 1.75, 91], [93, 3, 93],
    [6, 1.75, 0], [0, 1.75, 0], [-3, 1, 0],
  ];
  for (const [at, ratio, k] of cases) assert.equal(exactOffset(at, ratio), k, `${at} at ${ratio}`);
});

test('on a touch screen the key bar goes where it leaves the larger screen', () => {
  const portrait = placement({ width: 412, height: 823, ratio: 1.75, touch: true });
  assert.equal(portrait.bar, 'below');
  assert.equal(portrait.cell, cellsFor(412, 823 - BAR_BELOW, 1.75));
  const landscape = placement({ width: 823, height: 412, ratio: 1.75, touch: true });
  assert.equal(landscape.bar, 'beside');
  assert.equal(landscape.cell, cellsFor(823 - BAR_BESIDE, 412, 1.75));
});
