// What a screen reader hears when the screen has settled: the highlighted
// item of a list, the prompt asked and what is typed, the lines of a new
// window, a question and its highlighted answer. Pure: two screens (rows,
// attributes, cursor) in, the words to say out; reading.js says them.
import { COLS, ROWS } from './constants.js';
import { clean } from './telling.js';

// The highlighted items of a screen: a block of rows over the same columns,
// in an attribute of its own, with letters in it, closed in on every side
// by one other attribute (the list's or the dialog's own), and not a title
// over a ═ rule. Each { text, changed } (changed since the screen was);
// those that changed come first.
export function highlights(rows, attrs, was) {
  const glyphs = rows.map((row) => [...row]);
  const wasGlyphs = was ? was.rows.map((row) => [...row]) : null;
  const at = (r, c) => attrs[r * COLS + c];
  // Whether row r holds a run of attribute a over exactly columns c to end.
  const runOf = (r, c, end, a) => {
    for (let cc = c; cc <= end; cc++) if (at(r, cc) !== a) return false;
    return at(r, c - 1) !== a && at(r, end + 1) !== a;
  };
  const found = [];
  const taken = new Set();
  for (let r = 1; r < ROWS - 1; r++) {
    for (let c = 1, end; c < COLS - 1; c = end + 1) {
      const a = at(r, c);
      end = c;
      while (end + 1 < COLS - 1 && at(r, end + 1) === a) end++;
      if (taken.has(`${r},${c}`) || !runOf(r, c, end, a) || end - c >= 60) continue;
      let last = r;
      while (last + 1 < ROWS - 1 && runOf(last + 1, c, end, a)) taken.add(`${++last},${c}`);
      const around = new Set();
      for (let rr = r; rr <= last; rr++) around.add(at(rr, c - 1)).add(at(rr, end + 1));
      for (let cc = c; cc <= end; cc++) around.add(at(r - 1, cc)).add(at(last + 1, cc));
      const text = clean(glyphs.slice(r, last + 1).map((g) => g.slice(c, end + 1).join('')).join(' '));
      const rule = glyphs[last + 1].slice(c, end + 1).join('');
      if (around.size !== 1 || !/[A-Za-z0-9]/.test(text) || /^[\u2550\u2502\u2551 ]+$/.test(rule)) continue;
      let changed = !was;
      for (let rr = r; !changed && rr <= last; rr++) {
        for (let cc = c; cc <= end && !changed; cc++) {
          changed = was.attrs[rr * COLS + cc] !== a || wasGlyphs[rr][cc] !== glyphs[rr][cc];
        }
      }
      found.push({ text, changed });
    }
  }
  return found.sort((x, y) => Number(y.changed) - Number(x.changed));
}

// What to say of screen now ({ rows, attrs, cursor }) after screen was (null
// for the first), with prompt ({ row, col }: where the line being typed
// starts, row 0 for none) as it stood. Returns { text, prompt, asked }: the
// words (lines joined by \n, '' for nothing), the prompt from now on, and
// the row asking for a line (null when none is asked).
export function describe(was, now, prompt) {
  const { rows, attrs, cursor } = now;
  const changedRows = rows.map((row, r) => r).filter((r) => !was || was.rows[r] !== rows[r]);
  // What changed of a row: all of it on a new screen, else from its first
  // changed character to its last.
  const changedText = (r) => {
    if (!was) return clean(rows[r]);
    const a = [...was.rows[r]];
    const b = [...rows[r]];
    let first = 0;
    let last = b.length - 1;
    while (first < b.length && a[first] === b[first]) first++;
    while (last > first && a[last] === b[last]) last--;
    return clean(b.slice(first, last + 1).join(''));
  };
  const parts = [];
  let next = { row: 0, col: 0 };
  let asked = null;
  // Typing a line: the prompt when it is first asked, then what is typed.
  if (cursor.visible) {
    const r = cursor.row - 1;
    const fresh = !was || !was.cursor.visible || prompt.row !== cursor.row ||
      changedRows.some((x) => x !== r);
    if (fresh) {
      next = { row: cursor.row, col: cursor.col };
      const lines = changedRows.filter((x) => x !== r).map(changedText).filter(Boolean);
      parts.push(...lines.slice(-24), clean(rows[r]) || 'A line is asked.');
    } else {
      next = { ...prompt };
      const typed = clean([...rows[r]].slice(prompt.col - 1).join(''));
      parts.push(typed || 'blank');
    }
    asked = rows[r];
  } else {
    const marked = highlights(rows, attrs, was);
    const lit = marked.filter((m) => m.changed);
    const lines = changedRows.map(changedText).filter((t) => t && !lit.some((m) => m.text === t));
    parts.push(...lines);
    if (lit.length > 0) parts.push(`Highlighted: ${lit[0].text}.`);
  }
  return { text: parts.join('\n'), prompt: next, asked };
}

// The touch keyboard for what is asked (the row asking, or null): numbers,
// or letters for a yes or no; { mode, hint } as inputMode and enterKeyHint.
export function keyboardFor(row) {
  const words = row !== null && /\(y\/n\)/i.test(row);
  return {
    mode: row === null ? 'text' : words ? 'text' : 'decimal',
    hint: row === null ? 'enter' : words ? 'done' : 'next',
  };
}
