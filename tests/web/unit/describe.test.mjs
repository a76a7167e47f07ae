// What a screen reader is told of a screen that settled: new screens, a
// highlight moved, a prompt asked and what is typed into it.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { COLS, ROWS } from '../../../web/page/constants.js';
import { describe, highlights, keyboardFor } from '../../../web/page/describe.js';
import { clean } from '../../../web/page/telling.js';

const LIST = 0x1f;  // bright white on blue
const LIT = 0x70;   // black on grey

// A screen of blanks in the list's colours, with texts { row, col, text, attr }
// (1-based) written into it, and the cursor hidden unless given.
function screen(texts, cursor = { row: 1, col: 1, visible: false }) {
  const rows = Array.from({ length: ROWS }, () => Array(COLS).fill(' '));
  const attrs = Array(ROWS * COLS).fill(LIST);
  for (const { row, col, text, attr } of texts) {
    [...text].forEach((ch, i) => {
      rows[row - 1][col - 1 + i] = ch;
      if (attr !== undefined) attrs[(row - 1) * COLS + col - 2 + i + 1] = attr;
    });
  }
  return { rows: rows.map((r) => r.join('')), attrs, cursor };
}

const menu = (lit) => screen([
  { row: 3, col: 10, text: '\u2554\u2550\u2550 Main Menu \u2550\u2550\u2557' },
  { row: 5, col: 10, text: ' Starship Builder ', attr: lit === 0 ? LIT : LIST },
  { row: 6, col: 10, text: ' Planetary Tax    ', attr: lit === 1 ? LIT : LIST },
  { row: 7, col: 10, text: ' XY Distance      ', attr: lit === 2 ? LIT : LIST },
]);
const none = { row: 0, col: 0 };

test('box and shade characters are frames, not words', () => {
  assert.equal(clean('\u2551 Fuel \u2591\u2591 12 \u2551'), 'Fuel 12');
});

test('a new screen is read whole, then its highlighted item', () => {
  const told = describe(null, menu(0), none);
  assert.deepEqual(told.text.split('\n'), ['Main Menu', 'Planetary Tax', 'XY Distance', 'Highlighted: Starship Builder.']);
  assert.equal(told.asked, null);
});

test('a highlight moved says only the item it moved to', () => {
  const told = describe(menu(0), menu(1), none);
  assert.equal(told.text, 'Highlighted: Planetary Tax.');
  assert.deepEqual(highlights(menu(1).rows, menu(1).attrs, menu(0)).map((h) => [h.text, h.changed]),
    [['Planetary Tax', true]]);
});

test('a prompt is said when asked, then what is typed into it, then blank once erased', () => {
  const prompt = (typed) => screen([{ row: 5, col: 3, text: `Fuel Tank Size : ${typed}` }], { row: 5, col: 20 + typed.length, visible: true });
  const asked = describe(menu(0), { ...prompt(''), cursor: { row: 5, col: 20, visible: true } }, none);
  assert.match(asked.text, /Fuel Tank Size :$/);
  assert.deepEqual(asked.prompt, { row: 5, col: 20 });
  assert.equal(asked.asked.trim(), 'Fuel Tank Size :');
  const typed = describe(prompt(''), prompt('12'), asked.prompt);
  assert.equal(typed.text, '12');
  assert.deepEqual(typed.prompt, asked.prompt);
  assert.equal(describe(prompt('12'), prompt(''), asked.prompt).text, 'blank');
});

test('the touch keyboard shows numbers for a number, letters for a yes or no', () => {
  assert.deepEqual(keyboardFor('Fuel Tank Size : '), { mode: 'decimal', hint: 'next' });
  assert.deepEqual(keyboardFor('Check Another Distance ? (Y/N) '), { mode: 'text', hint: 'done' });
  assert.deepEqual(keyboardFor(null), { mode: 'text', hint: 'enter' });
});
