// The error sound heard as such.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { toneWatcher } from '../../../web/page/tones.js';

test('1000, 1500 and 500 Hz in a row are the error sound; other runs are not', () => {
  const cases = [
    [[1000, 1500, 500], [null, null, 'Error.']],
    [[800, 1000, 1500, 500], [null, null, null, 'Error.']],
    [[1000, 1500, 600], [null, null, null]],
    [[1000, 1500, 500, 500], [null, null, 'Error.', null]],
    [[1000, 1500, 500, 1000, 1500, 500], [null, null, 'Error.', null, null, 'Error.']],
  ];
  for (const [tones, said] of cases) {
    const watcher = toneWatcher();
    assert.deepEqual(tones.map((hz) => watcher.heard(hz)), said, tones.join());
  }
});
