// F2 goes to the page's controls and back; Tab, Enter and Space are the
// page's on a control and the program's elsewhere; every other key is the
// program's.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { pageStep } from '../../../web/page/focus.js';

test('what a key does, on the program and on a control', () => {
  const key = (k, mods = {}) => ({ key: k, shiftKey: false, ctrlKey: false, altKey: false, metaKey: false, ...mods });
  for (const [e, program, control] of [
    [key('F2'), 'controls', 'program'],
    [key('F2', { shiftKey: true }), null, null],
    [key('F2', { ctrlKey: true }), null, null],
    [key('Tab'), null, 'page'],
    [key('Tab', { shiftKey: true }), null, 'page'],
    [key('Enter'), null, 'page'],
    [key(' '), null, 'page'],
    [key('ArrowDown'), null, null],
    [key('Escape'), null, null],
    [key('a'), null, null],
  ]) {
    const what = JSON.stringify(e);
    assert.equal(pageStep(e, 'program'), program, `${what} on the program`);
    assert.equal(pageStep(e, 'control'), control, `${what} on a control`);
  }
});
