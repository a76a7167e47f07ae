// What a screen reader is told of the screen, from the program's own
// description of it (the windows open with their lines of text, the active
// one, what has the focus and what stands typed in a prompt, row 25's
// message, what was heard and said): the words to say once the screen is
// still, the rows of the text copy without their frames, and the touch
// keyboard for what a prompt takes. Pure: descriptions in, words out;
// reading.js says them. What is told comes from the description alone,
// never from the screen's cells.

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

// A title as it is said: letters spread out with blanks ("Q  U  E  S  T  I
// O  N") as the word they spell.
export function spoken(title) {
  const text = clean(title);
  return /^(\S )+\S$/.test(text) ? text.replace(/ /g, '') : text;
}

// A window's lines of text as they are said.
const windowLines = (win) => (win.lines || []).map(clean).filter(Boolean);

// What stands typed in a prompt.
const typedIn = (focus) => clean(focus?.typed || '');

const asked = (focus) => `${focus.text}, ${TAKES[focus.takes] || TAKES.text}`;
const placed = (focus) => `${focus.text}, ${focus.position} of ${focus.count}`;

// One part said after another: each but the last ends as a sentence.
function joined(parts) {
  return parts.map((p, i) => (i < parts.length - 1 && !/[.?!:=]$/.test(p) ? `${p}.` : p)).join(' ');
}

// What to say of the screen now, told last as it was then (null at the
// start): each { description, heard, said }, heard and said being
// everything heard and every line said since then. The latest state only: a
// new window is named and read (a result's lines, a question's text), the
// focus is said with its place (an item "Planetary Tax Utility, 2 of 6", a
// prompt's question and what it takes, then what stands typed in it), the
// error tones as a word, an answer asked again for its range as "Out of
// range", a line said ("Redo from start") as it stands. '' when nothing a
// listener needs has changed.
export function told(then, now) {
  const d = now.description;
  const was = then?.description;
  const parts = [];
  if (now.heard?.includes('refused')) parts.push('Error');
  // The screen shows no message for it: the answer just vanishes.
  const again = now.heard?.includes('asked_again');
  if (again) parts.push('Out of range');
  parts.push(...(now.said || []).map(clean).filter(Boolean));
  if (d.status && d.status !== was?.status) parts.push(d.status);
  const active = d.active;
  const fresh = !sameWindow(was?.active, active);
  // Windows under the active one that came with it (a title screen under its menu).
  for (const win of d.windows.slice(0, -1)) {
    if (fresh && !(was?.windows || []).some((w) => sameWindow(w, win))) parts.push(...windowLines(win));
  }
  const focus = d.focus;
  const wasFocus = fresh ? null : was?.focus;
  if (active && fresh) {
    if (active.title) parts.push(spoken(active.title));
    // A result's lines, a question's text (its buttons are the focus).
    if (focus.kind === 'none' || focus.kind === 'answer') parts.push(...windowLines(active));
  }
  if (focus.kind === 'item' || focus.kind === 'answer') {
    const moved = !wasFocus || wasFocus.kind !== focus.kind || wasFocus.text !== focus.text ||
      wasFocus.position !== focus.position || !sameRect(wasFocus.place, focus.place);
    if (moved) parts.push(placed(focus));
  } else if (focus.kind === 'prompt') {
    const typed = typedIn(focus);
    const samePrompt = wasFocus?.kind === 'prompt' && sameRect(wasFocus.place, focus.place) && wasFocus.text === focus.text;
    if (!samePrompt) {
      parts.push(asked(focus));
      if (typed) parts.push(typed);
    } else if (again || typed !== typedIn(wasFocus)) {
      // Blanked and asked again (a number refused), or what stands typed.
      parts.push(typed || asked(focus));
    }
  }
  return joined(parts);
}
