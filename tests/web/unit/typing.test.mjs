// Typed text as keys: a composing keyboard's steps, and what a paste types.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { charactersOf, compositionStep, modifiers } from '../../../web/page/typing.js';

test('each step of a composition takes back what no longer stands and types what is new', () => {
  const cases = [
    // was, now, backspaces, typed
    ['', '1', 0, ['1']],
    ['1', '12', 0, ['2']],
    ['12', '13', 1, ['3']],       // a word changed: its last letter taken back
    ['123', '1', 2, []],          // shortened: two taken back, nothing typed
    ['123', '', 3, []],
    ['abc', 'xbc', 3, ['x', 'b', 'c']],
    ['12', '12', 0, []],
    ['\u{1F600}', '\u{1F600}a', 0, ['a']],   // one character of two code units
    ['a\u{1F600}', 'a', 1, []],
  ];
  for (const [was, now, backspaces, typed] of cases) {
    assert.deepEqual(compositionStep(was, now, 256), { backspaces, typed }, `${was} -> ${now}`);
  }
});

test('a composition types no more than the limit at once', () => {
  assert.deepEqual(compositionStep('', 'abcdef', 4), { backspaces: 0, typed: ['a', 'b', 'c', 'd'] });
});

test('text typed at once types its first line, at most the limit of characters', () => {
  const cases = [
    ['123', ['1', '2', '3']],
    ['12\n34', ['1', '2']],
    ['12\r\n34', ['1', '2']],
    ['12\r34', ['1', '2']],
    ['\nabc', []],
    ['', []],
    ['\u{1F600}x', ['\u{1F600}', 'x']],
  ];
  for (const [text, want] of cases) assert.deepEqual(charactersOf(text, 256), want, JSON.stringify(text));
  assert.equal(charactersOf('7'.repeat(1000), 256).length, 256);
  assert.equal(charactersOf('\u{1F600}'.repeat(1000), 256).length, 256, 'characters, not code units');
});

test('a paste of ten million characters reads only the head it types from', () => {
  // A string whose reading past the head would throw: only the first
  // 2 * 256 + 2 code units may be looked at.
  const text = '7'.repeat(1e7);
  const head = [];
  const watched = { slice: (a, b) => { head.push([a, b]); return text.slice(a, b); } };
  const typed = charactersOf(watched, 256);
  assert.equal(typed.length, 256);
  assert.deepEqual(head, [[0, 514]]);
});

test('the modifier bits a key event carries', () => {
  assert.equal(modifiers({}), 0);
  assert.equal(modifiers({ shiftKey: true, ctrlKey: true, altKey: true, metaKey: true }), 15);
  assert.equal(modifiers({ getModifierState: (k) => k === 'AltGraph' }), 16);
});
