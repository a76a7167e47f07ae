// The key bar's keys held down, on timers the test drives.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { REPEAT_DELAY, REPEAT_EVERY, keyRepeater, repeats } from '../../../web/page/repeat.js';

// Timers that run only when told: run(ms) lets ms pass.
function clock() {
  let now = 0;
  let id = 0;
  const due = new Map();
  return {
    setTimeout(fn, ms) {
      due.set(++id, { fn, at: now + ms });
      return id;
    },
    clearTimeout(t) {
      due.delete(t);
    },
    run(ms) {
      const end = now + ms;
      for (;;) {
        const next = [...due.entries()].sort((a, b) => a[1].at - b[1].at)[0];
        if (!next || next[1].at > end) break;
        due.delete(next[0]);
        now = next[1].at;
        next[1].fn();
      }
      now = end;
    },
    pending: () => due.size,
  };
}

test('a held Backspace, arrow or page key repeats as a keyboard\'s: after 400 ms, then every 60 ms', () => {
  for (const name of ['Backspace', 'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'PageUp', 'PageDown']) {
    const timers = clock();
    const repeater = keyRepeater(timers);
    let presses = 0;
    repeater.hold(name, () => presses++);
    assert.equal(presses, 1, `${name}: pressed at once`);
    timers.run(REPEAT_DELAY - 1);
    assert.equal(presses, 1, `${name}: not before the delay`);
    timers.run(1);
    assert.equal(presses, 2, `${name}: again after the delay`);
    timers.run(3 * REPEAT_EVERY);
    assert.equal(presses, 5, `${name}: then every ${REPEAT_EVERY} ms`);
    repeater.release();
    timers.run(10 * REPEAT_EVERY);
    assert.equal(presses, 5, `${name}: released, no more`);
    assert.equal(timers.pending(), 0);
  }
});

test('the other keys are pressed once however long they are held', () => {
  for (const name of ['Enter', 'Escape', 'F1', 'Home', 'End', ' ']) {
    assert.equal(repeats(name), false, name);
    const timers = clock();
    let presses = 0;
    keyRepeater(timers).hold(name, () => presses++);
    timers.run(5000);
    assert.equal(presses, 1, name);
    assert.equal(timers.pending(), 0, name);
  }
});

test('a second key held stops the first one\'s repeat', () => {
  const timers = clock();
  const repeater = keyRepeater(timers);
  const pressed = [];
  repeater.hold('ArrowUp', () => pressed.push('up'));
  repeater.hold('ArrowDown', () => pressed.push('down'));
  timers.run(REPEAT_DELAY + REPEAT_EVERY);
  assert.deepEqual(pressed, ['up', 'down', 'down', 'down']);
});
