// The page around the program, started: the `page` object the program
// (orbitry.js and orbitry.wasm) calls, the program fetched and started with
// each way it can fail told plainly, the page hidden and shown again, the
// offer to start again, and the window.orbitry hook for anyone automating
// the page; a case in the address's fragment played (playcase.js, loaded
// only for such an address).
import { show, setBlinks, cellWidth, framesDrawn } from './drawing.js';
import { coarse, followFocus, layOut, shownView, watchRoom } from './room.js';
import { describedAs } from './described.js';
import { holdWaits, program, resumeWaits, screenAttributes, screenCursor, screenRows, sleepFor, waitFor, waiting, wake } from './program.js';
import { audioNow, hushAudio, play, resumeAudio, tonesPlayed, unlockAudio } from './sound.js';
import { announce, described, settled } from './reading.js';
import { focusProgram, held, key } from './input.js';
import { registerWorker } from './offline.js';
import { askForProgram, instantiatePacked } from './packed.js';
import { tellUntilInput } from './notice.js';
import './touch.js';

const early = window.orbitryEarly || { held: [], stopHolding() {}, failed: null };
const fail = window.orbitryFailed || ((why) => console.error(`Orbitry could not start (${why})`));
const notice = document.getElementById('notice');
const noticeText = document.getElementById('notice-text');
const again = document.getElementById('again');
const run = { state: 'running' };
// The case the address's fragment holds: playcase.js once it is in (the
// site's orbitry-case.js, fetched only for such an address), and how the
// case stands meanwhile.
const linked = { played: null, state: location.hash.length > 1 ? 'playing' : 'none' };

// --- what the program calls ------------------------------------------------------------

const page = {
  show,
  blinks: setBlinks,
  // The description of the screen just shown (JSON text): the room follows
  // its active window, the touch keyboard its prompt.
  describe(json) {
    describedAs(json);
    followFocus();
    described();
  },
  wait(timeoutMs, wakeUp) {
    waitFor(timeoutMs, wakeUp);
    settled();
    if (linked.played) linked.played.caseWaits();
  },
  sleep: sleepFor,
  audioNow,
  play,
  started() {
    run.state = 'running';
    notice.hidden = true;
  },
  ended(status, message) {
    run.state = 'ended';
    noticeText.textContent = (message ? message + '. ' : '') + 'Orbitry has ended.';
    again.hidden = false;
    document.getElementById('retry').hidden = true;
    notice.hidden = false;
    // A reader's user finds the offer where the focus is.
    if (!coarse.matches) again.focus({ preventScroll: true });
    announce('Orbitry has ended. Press any key, or the Start again button.');
  },
};

again.addEventListener('click', () => {
  if (!program.mod) return;
  unlockAudio();
  program.mod._orbitry_restart();
  wake();
});

// --- hidden and shown again ------------------------------------------------------------

document.addEventListener('visibilitychange', () => {
  if (document.hidden) {
    holdWaits();
    hushAudio();
    return;
  }
  layOut();
  if (program.mod) program.mod._orbitry_resize();
  resumeAudio();
  resumeWaits();
});

// --- the hook -------------------------------------------------------------------------------

window.orbitry = {
  // 25 strings of 80 characters, the glyphs as Unicode.
  text: () => screenRows(),
  // 2,000 attribute bytes, row by row.
  attributes: () => screenAttributes(),
  // Where prompted input types, and whether the cursor shows.
  cursor: () => screenCursor(),
  // What the program says the screen shows (devices/web/description_json.hpp).
  description: () => JSON.parse(program.mod.UTF8ToString(program.mod._orbitry_description())),
  // What the room shows: "window" (the active window, across a phone held
  // upright) or "screen" (the whole screen).
  get view() {
    return shownView();
  },
  // Every tone so far.
  tones: () => tonesPlayed(),
  // The canvas frames drawn so far.
  get frames() {
    return framesDrawn();
  },
  // Whether the program has taken every key and click given so far and
  // waits for the next. Keys given while it waits out a tone or an animation
  // step are kept up to 15, as a keyboard buffer would keep them.
  get waiting() {
    return waiting();
  },
  // The case the address's fragment holds: "none", "playing", "played" (its
  // result window waits for a key) or "stopped" (a notice says why).
  get case() {
    return linked.played ? linked.played.caseState() : linked.state;
  },
  // "running", or "ended" once the program has ended ("loading" before it
  // starts, "failed" when it could not).
  get state() {
    return early.failed ? 'failed' : program.mod ? run.state : 'loading';
  },
};

// --- start ------------------------------------------------------------------------------------

watchRoom();
focusProgram();

if (linked.state === 'playing') {
  import('./playcase.js').then((played) => {
    linked.played = played;
    played.caseWaits();
  }, (error) => {
    console.warn(error);
    // In its place, the notice once the program waits (at the main menu).
    linked.state = 'stopped';
    linked.played = {
      caseState: () => linked.state,
      caseWaits() {
        linked.played.caseWaits = () => {};
        tellUntilInput('This link\'s case cannot be shown: its script orbitry-case.js did not arrive; here is the main menu.');
      },
    };
    if (waiting()) linked.played.caseWaits();
  });
}
// A new link opened over the page, where only the fragment changes, loads
// the page again, to play its case.
window.addEventListener('hashchange', () => location.reload());

// The program's wasm, asked for by the page's first script (or here, where
// that did not run) and taken here, so that each way it can fail is told
// plainly: not there, not downloadable, or not a program.
function instantiateWasm(imports, receive) {
  const because = (why) => (error) => { throw Object.assign(error instanceof Error ? error : new Error(error), { why: error.why || why }); };
  const whole = (response) => response.arrayBuffer().catch(because('blocked'))
    .then((bytes) => WebAssembly.instantiate(bytes, imports).catch(because('invalid')));
  const asked = early.program || askForProgram();
  const asItIs = (answer) => answer.catch(because('blocked')).then((response) => {
    if (!response.ok) throw Object.assign(new Error(String(response.status)), { why: 'missing' });
    // Compiled as it arrives where the server names its type; else read whole first.
    if (!WebAssembly.instantiateStreaming) return whole(response);
    return WebAssembly.instantiateStreaming(response.clone(), imports).catch((error) => {
      if (error instanceof WebAssembly.CompileError || error instanceof WebAssembly.LinkError) throw because('invalid')(error);
      return whole(response);
    });
  });
  const again = () => asItIs(fetch('orbitry.wasm', { credentials: 'same-origin' }));
  (asked.packed ? instantiatePacked(imports, asked).catch(again) : asItIs(asked.whole))
    .then((result) => receive(result.instance, result.module), (error) => fail(error.why || 'other'));
  return {};
}

// The program starts as soon as its runtime is up, before the promise
// settles; the configuration object becomes its module.
const config = {
  page,
  print() {},
  printErr: (text) => console.warn(text),
  onRuntimeInitialized() {
    program.mod = config;
    early.stopHolding();
    config._orbitry_cell_width(cellWidth());
    // The keys given while it loaded, as if typed now.
    for (const [name, mods] of held.splice(0)) key(name, mods);
  },
};
// The single-file page has its wasm inside; the site's is fetched beside it.
if (document.querySelector('script[src="orbitry.js"]')) config.instantiateWasm = instantiateWasm;

if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
  fail('unsupported');
} else if (typeof createOrbitry !== 'function') {
  fail('script');
} else {
  createOrbitry(config).then(() => {}, (error) => {
    console.warn(error);
    fail(location.protocol === 'file:' ? 'file' : 'other');
  });
}

registerWorker();
