// Before the program runs, from the page's first moments: keys typed are
// held (as many as a keyboard buffer holds) for the program to take when it
// starts, the program's wasm is asked for, a notice says it is loading once
// 300 ms have gone by, and a failure to start is told in one sentence with
// a Retry. A script of the
// page that does not arrive names its failure in its data-fails attribute.
import { HELD_KEYS, NAMED_KEYS } from './constants.js';
import { PAGE_KEY } from './focus.js';
import { askForProgram } from './packed.js';

const early = { held: [], started: false, failed: null };
window.orbitryEarly = early;

function hold(e) {
  if (early.started || e.isComposing || e.ctrlKey || e.altKey || e.metaKey) return;
  if (!NAMED_KEYS.includes(e.key) && Array.from(e.key).length !== 1) return;
  if (e.key === PAGE_KEY) return;  // the page's own, never the program's
  if (early.held.length < HELD_KEYS) early.held.push([e.key, e.shiftKey ? 1 : 0]);
  e.preventDefault();
}
addEventListener('keydown', hold);
early.stopHolding = () => {
  early.started = true;
  removeEventListener('keydown', hold);
};

function say(text, retry, link) {
  const notice = document.getElementById('notice');
  if (!notice) return;
  document.getElementById('notice-text').textContent = text;
  document.getElementById('again').hidden = true;
  document.getElementById('retry').hidden = !retry;
  const a = document.getElementById('notice-link');
  a.hidden = !link;
  if (link) a.href = link;
  notice.hidden = false;
}

const texts = {
  loading: 'Loading Orbitry\u2026',
  file: 'Orbitry could not start: a page opened from a file cannot load its parts: open orbitry.html, ' +
    'the whole program in one file beside this one, or serve this folder over HTTP.',
  script: 'Orbitry could not start: its loader orbitry.js did not arrive. Check the connection and retry.',
  page: 'Orbitry could not start: its page script orbitry-page.js did not arrive. Check the connection and retry.',
  missing: 'Orbitry could not start: the site has no orbitry.wasm, the program itself. Retry later, or tell whoever runs the site.',
  blocked: 'Orbitry could not start: orbitry.wasm, the program itself, could not be downloaded. Check the connection ' +
    '(or what blocks downloads) and retry.',
  invalid: 'Orbitry could not start: orbitry.wasm, the program itself, arrived damaged. Retry; if it stays so, ' +
    'tell whoever runs the site.',
  unsupported: 'Orbitry could not start: this browser does not run WebAssembly. Open the page in a current browser, ' +
    'or allow WebAssembly, and retry.',
  other: 'Orbitry could not start. Retry, or open the page in a current browser.',
};

// Says why the program could not start: one of the texts above.
window.orbitryFailed = (why) => {
  if (early.failed) return;
  early.failed = why;
  const told = why === 'page' && location.protocol === 'file:' ? 'file' : why;
  say(texts[told] || texts.other, true, told === 'file' ? 'orbitry.html' : null);
};

// A script that did not arrive (its error does not bubble, but passes the
// window on its way down).
addEventListener('error', (e) => {
  const why = e.target instanceof HTMLScriptElement ? e.target.dataset.fails : null;
  if (why) window.orbitryFailed(why);
}, true);

document.addEventListener('click', (e) => {
  if (e.target instanceof Element && e.target.closest('#retry')) location.reload();
});

setTimeout(() => {
  if (!early.started && !early.failed) say(texts.loading, false, null);
}, 300);

// The site's program asked for at once, while the page's script is still
// on its way (the single file holds its own).
if (document.querySelector('script[src="orbitry.js"]')) early.program = askForProgram();
