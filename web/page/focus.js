// The focus: it starts on the program (the screen), and F2, a key the
// program never reads, goes to the page's own controls and back, so that a
// keyboard user is never trapped: every other key goes to the program,
// wherever the focus is, but for Tab and Shift+Tab, which move among the
// page's controls while one has the focus, and Enter and Space, which press
// it.

// The key that goes to the page's controls and back.
export const PAGE_KEY = 'F2';

// What a keydown does with the focus on the program ('program': the screen
// or the touch keyboard's field) or on a control of the page ('control'):
// 'controls' (to the page's controls), 'program' (back to the program),
// 'page' (the browser's own: Tab among the controls, a control pressed),
// or null: the program's key.
export function pageStep(e, on) {
  const plain = !e.ctrlKey && !e.altKey && !e.metaKey;
  if (plain && !e.shiftKey && e.key === PAGE_KEY) return on === 'control' ? 'program' : 'controls';
  if (on !== 'control') return null;
  if (plain && (e.key === 'Tab' || e.key === 'Enter' || e.key === ' ')) return 'page';
  return null;
}
