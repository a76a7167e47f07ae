// Typed text as keys: the modifier bits of a key event, what a paste or a
// touch keyboard's input types, and what each step of a composing keyboard
// types or takes back. Pure: texts in, keys out; input.js sends them.

// The modifier bits of a key event, as the program reads them.
export function modifiers(e) {
  return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0) | (e.metaKey ? 8 : 0) |
    (e.getModifierState && e.getModifierState('AltGraph') ? 16 : 0);
}

// The characters text typed at once types (a paste, a touch keyboard's
// input): at most limit, of its first line only, whatever its length; only
// its head is looked at.
export function charactersOf(text, limit) {
  const head = text.slice(0, 2 * limit + 2);  // limit characters take at most 2 * limit code units
  const line = head.split(/\r\n|\r|\n/, 1)[0];
  return Array.from(line).slice(0, limit);
}

// A composing keyboard shows a word as it grows and commits it: the step
// from showing was to showing now takes back (backspaces) what no longer
// stands and types (typed, at most limit characters) what is new, so that
// every committed character is typed once.
export function compositionStep(was, now, limit) {
  const a = Array.from(was);
  const b = Array.from(now);
  let same = 0;
  while (same < a.length && same < b.length && a[same] === b[same]) same++;
  return { backspaces: a.length - same, typed: b.slice(same, same + limit) };
}
