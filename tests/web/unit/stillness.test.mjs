// The latest of a run of changes, once still, on a clock the test drives.
import assert from 'node:assert/strict';
import { test, mock } from 'node:test';
import { stillness } from '../../../web/page/stillness.js';

test('a burst at a person\'s typing pace is one call, with the latest; a pause makes two', () => {
  mock.timers.enable({ apis: ['setTimeout'] });
  try {
    const calls = [];
    const still = stillness(300, (v) => calls.push(v));
    for (const typed of ['1', '12', '123', '1234', '12345', '123456', '1234567', '12345678']) {
      still.change(typed);
      mock.timers.tick(60);
    }
    assert.deepEqual(calls, []);
    mock.timers.tick(240);
    assert.deepEqual(calls, ['12345678']);
    still.change('5');
    mock.timers.tick(300);
    still.change('50');
    mock.timers.tick(299);
    still.cancel();
    mock.timers.tick(1000);
    assert.deepEqual(calls, ['12345678', '5'], 'cancelled: nothing more');
  } finally {
    mock.timers.reset();
  }
});
