// The case a link holds in its fragment (orbitry CALC ... --link URL),
// played through the screens as a player would: at each wait of the
// program, the keys of the next step (caselink.js) where the screen's
// description says it asks for it, typed into the program's queue as typed
// keys arrive, until the result window waits for a key. A fragment that
// cannot be played opens the main menu as it is, with one plain notice and
// nothing typed; a step the screens do not ask for, or an answer they ask
// again, stops the play where it stands, with the notice. The page loads
// this module only for an address that holds a case (start.js).
import { keysFor, readCase } from './caselink.js';
import { program, waiting, wake } from './program.js';
import { key } from './input.js';
import { tellUntilInput } from './notice.js';

const play = {
  state: 'none',  // none, playing, played (the result window waits), or stopped
  steps: null,    // null until the first wait has read the fragment
  next: 0,        // the step to take next
  asked: null,    // the prompt's focus the last step answered
};

function focusNow() {
  return JSON.parse(program.mod.UTF8ToString(program.mod._orbitry_description())).focus;
}

// The notice, until the player's next key or click.
function stop(why) {
  play.state = 'stopped';
  tellUntilInput(`This link's case cannot be shown: ${why}.`);
}

function advance() {
  if (play.state !== 'playing' || !program.mod || !waiting()) return;
  if (!play.steps) {
    // The first wait is the main menu's.
    const found = readCase(location.hash);
    if (!found) {
      play.state = 'none';
      return;
    }
    if (found.why) {
      stop(`${found.why}; here is the main menu`);
      return;
    }
    play.steps = found.steps;
  }
  const focus = focusNow();
  const asked = play.asked;
  if (asked && focus.kind === 'prompt' && focus.text === asked.text && focus.place.top === asked.place.top) {
    stop('the screen asks again for an answer it did not take');
    return;
  }
  if (play.next === play.steps.length) {
    if (focus.kind === 'none') play.state = 'played';
    else stop('the screens ask for more than it holds');
    return;
  }
  const keys = keysFor(play.steps[play.next], focus);
  if (!keys) {
    stop('the screens ask for something else than its next answer');
    return;
  }
  play.asked = focus.kind === 'prompt' ? focus : null;
  play.next++;
  for (const name of keys) key(name, 0);
  wake();
}

// The page starts with a case to play, if its address holds one.
play.state = location.hash.length > 1 ? 'playing' : 'none';

// The program waits for input: the next step, once the page has drawn.
export function caseWaits() {
  if (play.state === 'playing') setTimeout(advance, 0);
}

// How the link's case stands: none, playing, played or stopped.
export const caseState = () => play.state;
