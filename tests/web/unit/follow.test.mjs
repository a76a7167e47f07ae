// The phone held upright: the active window across the room, in whole
// device pixels, never cut off; the whole screen wherever its rows are tall
// enough to read.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { followsWindow, windowView } from '../../../web/page/follow.js';

// The windows of the program, each with its shadow (two columns to the left,
// one row below), as the description gives them.
const WINDOWS = {
  'the main menu': { top: 11, left: 20, bottom: 21, right: 51 },
  'the tax input window': { top: 4, left: 16, bottom: 21, right: 66 },
  'the government list': { top: 2, left: 9, bottom: 15, right: 32 },
  'the race list': { top: 7, left: 22, bottom: 20, right: 47 },
  'the question box': { top: 3, left: 44, bottom: 10, right: 78 },
  'a window of 55 columns': { top: 5, left: 10, bottom: 15, right: 64 },
};
// Phones held upright: their rooms above the key bar (164 CSS pixels).
const PHONES = [
  { width: 390, height: 680, ratio: 3 }, { width: 390, height: 680, ratio: 2 }, { width: 390, height: 680, ratio: 1 },
  { width: 360, height: 476, ratio: 3 }, { width: 360, height: 476, ratio: 2 }, { width: 412, height: 659, ratio: 1.75 },
];

const columns = (w) => w.right - w.left + 1;

test('every window of 55 columns or fewer: rows of 14 CSS pixels or more, the whole window inside the room, on whole device pixels', () => {
  for (const room of PHONES) {
    for (const [name, win] of Object.entries(WINDOWS)) {
      const what = `${name} in ${room.width} x ${room.height} at ${room.ratio}`;
      const view = windowView({ ...room, window: win });
      assert.ok(view, what);
      const row = (2 * view.cell) / room.ratio;
      if (room.width >= 390 || columns(win) <= 51) assert.ok(row >= 14, `${what}: rows of ${row} CSS px`);
      assert.deepEqual(view.canvas, { width: 80 * view.cell, height: 50 * view.cell }, what);
      assert.equal(view.frame.width, view.canvas.width / room.ratio);
      // On a whole device pixel, and (at a whole ratio, where one always
      // lies near) on a 64th of a CSS pixel.
      for (const corner of [view.frame.left, view.frame.top]) {
        for (const units of Number.isInteger(room.ratio) ? [corner * room.ratio, corner * 64] : [corner * room.ratio]) {
          assert.ok(Math.abs(units - Math.round(units)) < 1e-6, `${what}: corner ${corner}`);
        }
      }
      const cellW = view.cell / room.ratio;
      const left = view.frame.left + (win.left - 1) * cellW;
      const right = view.frame.left + win.right * cellW;
      const top = view.frame.top + (win.top - 1) * 2 * cellW;
      const bottom = view.frame.top + win.bottom * 2 * cellW;
      assert.ok(left >= 0 && right <= room.width + 1e-9, `${what}: columns ${left} to ${right}`);
      assert.ok(top >= 0 && bottom <= room.height + 1e-9, `${what}: rows ${top} to ${bottom}`);
    }
  }
});

test('the window fills the room\'s width, in its middle, and the screen covers the room where it is larger', () => {
  const room = { width: 390, height: 680, ratio: 3 };
  const win = WINDOWS['the main menu'];
  const view = windowView({ ...room, window: win });
  assert.equal(view.cell, 36, '1,170 device pixels over 32 columns');
  const cellW = view.cell / room.ratio;
  const left = view.frame.left + (win.left - 1) * cellW;
  assert.ok(Math.abs(left - (room.width - columns(win) * cellW) / 2) <= 1 / room.ratio, `left edge ${left}`);
  // 960 CSS pixels across: past both sides of the room; 600 down: all of it inside.
  assert.ok(view.frame.left < 0 && view.frame.left + view.frame.width > room.width);
  assert.ok(view.frame.top >= 0 && view.frame.top + view.frame.height <= room.height);
  // A window at the screen's edge: the screen's edge at the room's.
  const edge = windowView({ ...room, window: { top: 1, left: 1, bottom: 10, right: 30 } });
  assert.equal(edge.frame.left, 0);
  const far = windowView({ ...room, window: { top: 15, left: 51, bottom: 25, right: 80 } });
  assert.equal(far.frame.left + far.frame.width, room.width);
});

test('a window as large as the screen, a tall one, and the widest cell', () => {
  const room = { width: 390, height: 680, ratio: 3 };
  assert.equal(windowView({ ...room, window: { top: 1, left: 1, bottom: 25, right: 80 } }), null);
  // Rows 1 to 25 of 20 columns: the room's height limits it.
  const tall = windowView({ ...room, window: { top: 1, left: 1, bottom: 25, right: 20 } });
  assert.equal(tall.cell, Math.floor(2040 / 50));
  // A small box is drawn no larger than the widest cell.
  assert.equal(windowView({ ...room, window: { top: 10, left: 30, bottom: 12, right: 40 } }).cell, 48);
});

test('the whole screen follows the window only where its rows would be shorter than 12 CSS pixels', () => {
  for (const [row, follows] of [[9.33, true], [9, true], [11.99, true], [12, false], [15.33, false], [26, false]]) {
    assert.equal(followsWindow(row), follows, `${row} CSS px`);
  }
});
