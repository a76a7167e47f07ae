// What a screen reader is told, from the program's description of the
// screen: the latest state only, items with their place, a prompt with its
// question and what it takes, a new window's lines, the error tones as a
// word; the text copy without frames; the touch keyboard for the prompt.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { keyboardFor, plainRows, told } from '../../../web/page/telling.js';

// A screen of 25 blank rows with texts put at (row, column), from 1.
function screen(...texts) {
  const rows = Array.from({ length: 25 }, () => Array(80).fill(' '));
  for (const [row, col, text] of texts) Array.from(text).forEach((ch, i) => { rows[row - 1][col - 1 + i] = ch; });
  return rows.map((r) => r.join(''));
}
const rect = (top, left, bottom, right) => ({ top, left, bottom, right });
const win = (frame, title = '') => ({ frame, shadowed: { ...frame, left: frame.left - 2, bottom: frame.bottom + 1 }, title });
const described = (windows, focus = { kind: 'none' }, status = '') =>
  ({ windows, active: windows.at(-1) ?? null, focus, status, heard: [] });
const state = (description, rows, heard = []) => ({ description, rows, heard });

const TITLE = win(rect(2, 13, 5, 71));
const MENU = win(rect(11, 22, 20, 51), 'Make a selection Please ...');
const MENU_ROWS = screen([3, 29, 'Orbitry for VGA Planets v3.0'], [4, 17, 'by ZARQUELL'],
  [11, 22, '╔════════════════════════════╗'], [12, 23, ' Make a selection Please ...'],
  [14, 23, 'Starship Builder Utility'], [15, 23, 'Planetary Tax Utility']);
const item = (text, position) => ({ kind: 'item', place: rect(13 + position, 23, 13 + position, 50), text, position, count: 6 });
const menu = (text, position, heard) => state(described([TITLE, MENU], item(text, position)), MENU_ROWS, heard);

const INPUT = win(rect(4, 18, 20, 66), 'Planet INFO?');
const STATUS = 'Orbitry Tax Calculator v3.0 BY ZARQUELL';
const prompt = (row, text, takes = 'number') => ({ kind: 'prompt', place: rect(row, 20 + text.length + 1, row, 80), text, takes, room: 255 });
const TAX_RATE = prompt(5, 'Tax Rate Imposed =');
const asking = (focus, ...texts) =>
  state(described([INPUT], focus, STATUS), screen([5, 18, '║ Tax Rate Imposed = '], [5, 66, '║'], ...texts));

test('the main menu: the title screen, the menu\'s name and the item with its place; then only what moved', () => {
  const start = menu('Starship Builder Utility', 1);
  assert.equal(told(null, start),
    'Orbitry for VGA Planets v3.0. by ZARQUELL. Make a selection Please ... Starship Builder Utility, 1 of 6');
  const down = menu('Planetary Tax Utility', 2);
  assert.equal(told(start, down), 'Planetary Tax Utility, 2 of 6');
  assert.equal(told(down, down), '', 'nothing changed: nothing said');
  assert.equal(told(down, menu('Planetary Tax Utility', 2, ['refused'])), 'Error', 'the error tones');
  assert.equal(told(down, menu('Exit', 6, ['refused'])), 'Error. Exit, 6 of 6');
});

test('a prompt: its question and what it takes, then what stands typed, and asked again once blanked', () => {
  const asked = asking(TAX_RATE);
  assert.equal(told(menu('Planetary Tax Utility', 2), asked),
    'Orbitry Tax Calculator v3.0 BY ZARQUELL. Planet INFO? Tax Rate Imposed =, a number');
  const typed = asking(TAX_RATE, [5, 39, '12345678']);
  assert.equal(told(asked, typed), '12345678', 'a burst of typing: what stands typed, once');
  assert.equal(told(typed, asked), 'Tax Rate Imposed =, a number', 'refused and blanked');
  // The next prompt, below a "Redo from start" printed between the two.
  const next = asking(prompt(7, 'Native Population on Planet ='), [5, 39, '12'], [6, 20, 'Redo from start'],
    [7, 20, 'Native Population on Planet = ']);
  assert.equal(told(asking(TAX_RATE, [5, 39, '12']), next), 'Redo from start. Native Population on Planet =, a number');
  // A yes or no.
  const yn = prompt(10, 'Do you have Gravitonic Accelerators? (y/n)', 'yes_no');
  assert.equal(told(asked, asking(yn)), 'Do you have Gravitonic Accelerators? (y/n), yes or no');
});

const RESULTS = win(rect(6, 4, 20, 66), 'Planet Results');
const RESULT_ROWS = screen([6, 4, '┌────────[Planet Results]────────┐'], [7, 5, ' The Planet Has The Following :'],
  [8, 5, '  1,000,000 Humanoid Natives.'], [16, 5, 'Press any key to continue...']);
const QUESTION = win(rect(3, 46, 12, 73), 'Q  U  E  S  T  I  O  N');
const ANSWER_NO = { kind: 'answer', place: rect(10, 48, 10, 55), text: 'No', position: 1, count: 2 };

test('a window of results is read whole; a question after it, its text and the highlighted answer', () => {
  const results = state(described([RESULTS]), RESULT_ROWS, ['result_opened']);
  assert.equal(told(asking(TAX_RATE), results),
    'Planet Results. The Planet Has The Following : 1,000,000 Humanoid Natives. Press any key to continue...');
  const rows = screen([6, 4, '┌────────[Planet Results]────────┐'], [3, 46, '╔══════════════════════════╗'],
    [4, 47, '  Q  U  E  S  T  I  O  N'], [5, 47, '══════════════════════════'], [7, 48, 'Check Another Planet ?'],
    [9, 47, '┌────────┐      ┌────────┐'], [10, 47, '│   No   │      │  Yes   │'], [11, 47, '└────────┘      └────────┘']);
  const question = state(described([RESULTS, QUESTION], ANSWER_NO), rows);
  assert.equal(told(results, question), 'QUESTION. Check Another Planet ? No, 1 of 2');
  const yes = state(described([RESULTS, QUESTION], { ...ANSWER_NO, place: rect(10, 64, 10, 71), text: 'Yes', position: 2 }), rows);
  assert.equal(told(question, yes), 'Yes, 2 of 2');
});

test('the text copy: the rows without frame characters or trailing blanks', () => {
  assert.deepEqual(plainRows(['╔══[Planet INFO?]══╗  ', '║ Tax Rate Imposed = 12 ║ ░▒▓█▀▄', '   ']),
    ['   [Planet INFO?]', '  Tax Rate Imposed = 12', '']);
});

test('the touch keyboard for what the prompt takes', () => {
  for (const [focus, keyboard] of [
    [{ kind: 'prompt', takes: 'number' }, { mode: 'decimal', hint: 'next' }],
    [{ kind: 'prompt', takes: 'text' }, { mode: 'text', hint: 'next' }],
    [{ kind: 'prompt', takes: 'yes_no' }, { mode: 'text', hint: 'done' }],
    [{ kind: 'item' }, { mode: 'text', hint: 'enter' }],
    [undefined, { mode: 'text', hint: 'enter' }],
  ]) assert.deepEqual(keyboardFor(focus), keyboard, JSON.stringify(focus));
});
