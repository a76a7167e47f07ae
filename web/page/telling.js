// What a screen reader is told of the screen, from the program's own
// description of it (the windows open, the active one, what has the focus,
// row 25's message, what was heard): the words to say once the screen is
// still, the rows of the text copy without their frames, and the touch
// keyboard for what a prompt takes. Pure: descriptions and rows in, words
// out; reading.js says them. The rows are read only inside the rectangles
// the description names: a window's lines, a prompt's room.

// Box, block and shade characters are frames, not words.
const FRAME = /[\u2500-\u259f]/g;
export const clean = (text) => text.replace(FRAME, ' ').replace(/\s+/g, ' ').trim();

// The screen's rows (strings of 80) as the text copy holds them: frames
// blanked, without trailing blanks.
export const plainRows = (rows) => rows.map((row) => row.replace(FRAME, ' ').replace(/\s+$/, ''));

// What a prompt takes, in words.
const TAKES = { number: 'a number', text: 'text', yes_no: 'yes or no' };

// The touch keyboard for the focus: numbers (Enter shown as Next) for a
// number, letters for text, letters with Enter shown as Done for a yes or
// no; letters and a plain Enter where nothing is asked.
export function keyboardFor(focus) {
  if (focus?.kind !== 'prompt') return { mode: 'text', hint: 'enter' };
  if (focus.takes === 'number') return { mode: 'decimal', hint: 'next' };
  return { mode: 'text', hint: focus.takes === 'yes_no' ? 'done' : 'next' };
}

const sameRect = (a, b) => a.top === b.top && a.left === b.left && a.bottom === b.bottom && a.right === b.right;
const sameWindow = (a, b) => !!a && !!b && a.title === b.title && sameRect(a.frame, b.frame);

// The characters of the rows from row top to row bottom, columns left to
// right (from 1), one cleaned line each, empty ones left out.
function linesIn(rows, top, left, bottom, right) {
  const lines = [];
  for (let r = top; r <= bottom; r++) {
    const line = clean(Array.from(rows[r - 1] || '').slice(left - 1, right).join(''));
    if (line) lines.push(line);
  }
  return lines;
}

// A title as it is said: letters spread out with blanks ("Q  U  E  S  T  I
// O  N") as the word they spell.
export function spoken(title) {
  const text = clean(title);
  return /^(\S )+\S$/.test(text) ? text.replace(/ /g, '') : text;
}

// The lines inside a window's frame down to row last, its title's row left
// out (the title is said as the window's name).
function windowLines(rows, win, last = win.frame.bottom - 1) {
  const { top, left, right } = win.frame;
  const title = clean(win.title);
  return linesIn(rows, top + 1, left + 1, last, right - 1).filter((line) => line !== title);
}

// What stands typed on a prompt's row, from where typing begins.
const typedIn = (rows, focus) => linesIn(rows, focus.place.top, focus.place.left, focus.place.top, focus.place.right).join(' ');

const asked = (focus) => `${focus.text}, ${TAKES[focus.takes] || TAKES.text}`;
const placed = (focus) => `${focus.text}, ${focus.position} of ${focus.count}`;

// One part said after another: each but the last ends as a sentence.
function joined(parts) {
  return parts.map((p, i) => (i < parts.length - 1 && !/[.?!:=]$/.test(p) ? `${p}.` : p)).join(' ');
}

// What to say of the screen now, told last as it was then (null at the
// start): each { description, rows, heard }, heard being everything heard
// since then. The latest state only: a new window is named and read (a
// result's lines, a question's text), the focus is said with its place (an
// item "Planetary Tax Utility, 2 of 6", a prompt's question and what it
// takes, then what stands typed in it), the error tones as a word. '' when
// nothing a listener needs has changed.
export function told(then, now) {
  const d = now.description;
  const was = then?.description;
  const rows = now.rows;
  const parts = [];
  if (now.heard?.includes('refused')) parts.push('Error');
  if (d.status && d.status !== was?.status) parts.push(d.status);
  const active = d.active;
  const fresh = !sameWindow(was?.active, active);
  // Windows under the active one that came with it (a title screen under its menu).
  for (const win of d.windows.slice(0, -1)) {
    if (fresh && !(was?.windows || []).some((w) => sameWindow(w, win))) parts.push(...windowLines(rows, win));
  }
  const focus = d.focus;
  const wasFocus = fresh ? null : was?.focus;
  if (active && fresh) {
    if (active.title) parts.push(spoken(active.title));
    if (focus.kind === 'none') parts.push(...windowLines(rows, active));
    // A question's text, above its buttons' frames.
    if (focus.kind === 'answer') parts.push(...windowLines(rows, active, focus.place.top - 2));
  }
  if (focus.kind === 'item' || focus.kind === 'answer') {
    const moved = !wasFocus || wasFocus.kind !== focus.kind || wasFocus.text !== focus.text ||
      wasFocus.position !== focus.position || !sameRect(wasFocus.place, focus.place);
    if (moved) parts.push(placed(focus));
  } else if (focus.kind === 'prompt') {
    const typed = typedIn(rows, focus);
    const samePrompt = wasFocus?.kind === 'prompt' && sameRect(wasFocus.place, focus.place) && wasFocus.text === focus.text;
    if (!samePrompt) {
      // What was printed between the last prompt and this one ("Redo from start").
      if (wasFocus?.kind === 'prompt' && active && wasFocus.place.top < focus.place.top - 1) {
        parts.push(...linesIn(rows, wasFocus.place.top + 1, active.frame.left + 1, focus.place.top - 1, active.frame.right - 1));
      }
      parts.push(asked(focus));
      if (typed) parts.push(typed);
    } else if (typed !== typedIn(then.rows, wasFocus)) {
      // Blanked and asked again (a number refused), or what stands typed.
      parts.push(typed || asked(focus));
    }
  }
  return joined(parts);
}
