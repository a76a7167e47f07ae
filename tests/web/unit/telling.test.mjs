// What a screen reader is told, from the program's description of the
// screen alone: the latest state only, items with their place, a prompt with
// its question and what it takes and then what stands typed, a new window's
// lines, the error tones as a word, a line said outside every window; the
// text copy without frames; the touch keyboard for the prompt.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { keyboardFor, plainRows, told } from '../../../web/page/telling.js';

const rect = (top, left, bottom, right) => ({ top, left, bottom, right });
const win = (frame, title = '', lines = []) =>
  ({ frame, shadowed: { ...frame, left: frame.left - 2, bottom: frame.bottom + 1 }, title, lines });
const described = (windows, focus = { kind: 'none' }, status = '') =>
  ({ windows, active: windows.at(-1) ?? null, focus, status, heard: [], said: [] });
const state = (description, heard = [], said = []) => ({ description, heard, said });

const TITLE = win(rect(2, 13, 5, 71), '', ['Orbitry for VGA Planets v3.0', 'by ZARQUELL']);
const MENU = win(rect(11, 22, 20, 51), 'Make a selection Please ...');
const item = (text, position) => ({ kind: 'item', place: rect(13 + position, 23, 13 + position, 50), text, position, count: 6 });
const menu = (text, position, heard) => state(described([TITLE, MENU], item(text, position)), heard);

const STATUS = 'Orbitry Tax Calculator v3.0 BY ZARQUELL';
const prompt = (row, text, typed = '', takes = 'number') =>
  ({ kind: 'prompt', place: rect(row, 20 + text.length + 1, row, 80), text, takes, room: 255, typed });
// The input window with its lines as they stand and the prompt in it.
const asking = (focus, lines = [`${focus.text} ${focus.typed}`.trim()], said = []) =>
  state(described([win(rect(4, 18, 20, 66), 'Planet INFO?', lines)], focus, STATUS), [], said);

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

test('a prompt: its question and what it takes, then what stands typed, asked again once blanked, and a line said', () => {
  const asked = asking(prompt(5, 'Tax Rate Imposed ='));
  assert.equal(told(menu('Planetary Tax Utility', 2), asked),
    'Orbitry Tax Calculator v3.0 BY ZARQUELL. Planet INFO? Tax Rate Imposed =, a number');
  const typed = asking(prompt(5, 'Tax Rate Imposed =', '12345678'));
  assert.equal(told(asked, typed), '12345678', 'a burst of typing: what stands typed, once');
  assert.equal(told(typed, asked), 'Tax Rate Imposed =, a number', 'refused and blanked');
  // Out of range: blanked and asked again with no message; told even where the
  // typing and the Enter came in one burst, so the prompt looks as it did.
  const outOfRange = state(described([win(rect(4, 18, 20, 66), 'Planet INFO?', ['Tax Rate Imposed ='])],
    prompt(5, 'Tax Rate Imposed ='), STATUS), ['asked_again']);
  assert.equal(told(typed, outOfRange), 'Out of range. Tax Rate Imposed =, a number');
  assert.equal(told(asked, outOfRange), 'Out of range. Tax Rate Imposed =, a number', 'in one burst');
  assert.equal(told(null, typed), 'Orbitry Tax Calculator v3.0 BY ZARQUELL. Planet INFO? Tax Rate Imposed =, a number. 12345678');
  // Text where a number is asked: "Redo from start" said, and the prompt again on a row further down.
  const again = asking(prompt(8, 'Tax Rate Imposed ='), ['Tax Rate Imposed = x'], ['Redo from start']);
  assert.equal(told(asking(prompt(5, 'Tax Rate Imposed =', 'x')), again), 'Redo from start. Tax Rate Imposed =, a number');
  const overflow = asking(prompt(9, 'Tax Rate Imposed ='), ['Tax Rate Imposed = 1e39'], ['Overflow', 'Redo from start']);
  assert.equal(told(asked, overflow), 'Overflow. Redo from start. Tax Rate Imposed =, a number');
  // The next prompt.
  assert.equal(told(typed, asking(prompt(6, 'Native Population on Planet ='))), 'Native Population on Planet =, a number');
  // A yes or no.
  const yn = prompt(10, 'Do you have Gravitonic Accelerators? (y/n)', '', 'yes_no');
  assert.equal(told(asked, asking(yn)), 'Do you have Gravitonic Accelerators? (y/n), yes or no');
});

const RESULTS = win(rect(6, 4, 20, 66), 'Planet Results',
  ['The Planet Has The Following :', '1,000,000 Humanoid Natives.', 'Press any key to continue...']);
const QUESTION = win(rect(3, 46, 12, 73), 'Q  U  E  S  T  I  O  N', ['Check Another Planet ?']);
const ANSWER_NO = { kind: 'answer', place: rect(10, 48, 10, 55), text: 'No', position: 1, count: 2 };

test('a window of results is read whole; a question after it, its text and the highlighted answer', () => {
  const results = state(described([RESULTS]), ['result_opened']);
  assert.equal(told(asking(prompt(5, 'Tax Rate Imposed =')), results),
    'Planet Results. The Planet Has The Following : 1,000,000 Humanoid Natives. Press any key to continue...');
  const question = state(described([RESULTS, QUESTION], ANSWER_NO));
  assert.equal(told(results, question), 'QUESTION. Check Another Planet ? No, 1 of 2');
  const yes = state(described([RESULTS, QUESTION], { ...ANSWER_NO, place: rect(10, 64, 10, 71), text: 'Yes', position: 2 }));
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
