// A case from a link (orbitry CALC ... --link URL): the fragment
// "#CALC?name=value&..." read and checked against the program's own limits
// (cases.js, printed from the command line's declaration and the
// calculators' rules), and turned into the steps a player takes to answer
// it through the screens: the main menu's item, then each list's item and
// each prompt's answer in the order the screens ask. Pure: a fragment in,
// steps or the reason it cannot be played out; and for one step and what
// has the focus, the keys to press.
import { BEAM_SUB_CHOICE_TECH, CALCULATORS, HULLS, TORPEDO_SUB_CHOICE_TECH } from './cases.js';

// The longest value a link's answer may hold; the command line writes far
// shorter ones.
const LONGEST = 40;

// A number as the prompts read it, in the plain forms a link carries.
const NUMBER = /^[+-]?(\d+\.?\d*|\.\d+)([eEdD][+-]?\d+)?$/;
const YES = ['y', 'yes', 'true', '1'];
const NO = ['n', 'no', 'false', '0'];

class Unplayable extends Error {}
const refuse = (why) => { throw new Unplayable(why); };

// A number's text and its single-precision value, or the refusal.
function numberOf(name, text, field) {
  if (text.length > LONGEST || !NUMBER.test(text)) refuse(`${name} "${text}" is not a number`);
  const value = Math.fround(Number(text.replace(/[dD]/, 'e')));
  if (!Number.isFinite(value)) refuse(`${name} "${text}" is too large`);
  if (value < field.low || value > field.high) {
    const shown = (x) => (Math.abs(x) >= 1e7 ? x.toExponential() : String(x));
    const range = field.high === Infinity ? `${shown(field.low)} or more`
      : field.low === -Infinity ? `at most ${shown(field.high)}` : `${shown(field.low)} to ${shown(field.high)}`;
    refuse(`${name} ${text} is out of range (${range})`);
  }
  return { text, value };
}

function itemOf(name, text, items) {
  const n = /^\d{1,4}$/.test(text) ? Number(text) : 0;
  if (n < 1 || n > items) refuse(`${name} "${text}" is not an item of its list (1 to ${items})`);
  return n;
}

// The fragment's answers by name, each decoded once.
function answersOf(calculator, query) {
  const fields = CALCULATORS[calculator].fields;
  const answers = new Map();
  for (const pair of query === '' ? [] : query.split('&')) {
    const eq = pair.indexOf('=');
    let name;
    let value;
    try {
      name = decodeURIComponent(eq < 0 ? pair : pair.slice(0, eq));
      value = eq < 0 ? null : decodeURIComponent(pair.slice(eq + 1));
    } catch {
      refuse(`"${pair}" is not a field and its answer`);
    }
    if (!fields.some((f) => f.name === name)) refuse(`"${name}" is not a field of ${calculator}`);
    if (value === null) refuse(`${name} has no answer`);
    if (answers.has(name)) refuse(`${name} is given twice`);
    answers.set(name, value.trim());
  }
  return answers;
}

// Reads the case's answers as its calculator's screens ask for them, each
// checked; what the screens do not ask for that case is left unread.
function stepsOf(calculator, answers) {
  const fields = new Map(CALCULATORS[calculator].fields.map((f) => [f.name, f]));
  const steps = [{ item: CALCULATORS[calculator].item }];
  const given = (name) => answers.has(name);
  const missing = (name, why) => refuse(`${name} is missing${why ? ` (${why})` : ''}`);
  const prompt = (text) => steps.push({ typed: text });
  // A number; an optional one the link leaves out is answered 0, as the
  // command line takes it.
  const number = (name, optional = false) => {
    if (!given(name) && !optional) missing(name);
    const { text, value } = given(name) ? numberOf(name, answers.get(name), fields.get(name)) : { text: '0', value: 0 };
    prompt(text);
    return value;
  };
  const point = (name) => {
    if (!given(name)) missing(name);
    const parts = answers.get(name).split(',');
    if (parts.length !== 2) refuse(`${name} "${answers.get(name)}" is not X,Y`);
    return parts.map((part, i) => {
      const { text, value } = numberOf(`${name} ${'XY'[i]}`, part.trim(), fields.get(name));
      prompt(text);
      return value;
    });
  };
  const choice = (name, items, why) => {
    if (!given(name)) missing(name, why);
    const n = itemOf(name, answers.get(name), items ?? fields.get(name).items);
    steps.push({ item: n });
    return n;
  };
  const yesNo = (name) => {
    const text = given(name) ? answers.get(name).toLowerCase() : 'n';
    if (!YES.includes(text) && !NO.includes(text)) refuse(`${name} "${answers.get(name)}" is not yes or no`);
    prompt(YES.includes(text) ? 'y' : 'n');
  };

  if (calculator === 'distance') {
    point('from');
    point('to');
    number('warp');
    yesNo('accelerators');
  } else if (calculator === 'tax') {
    for (const name of ['rate', 'natives', 'colonists']) number(name);
    choice('government');
    choice('race');
  } else if (calculator === 'defense') {
    number('outposts');
    // Without a starbase the screen asks nothing more.
    if (number('base-defenses') !== 0) {
      number('base-beam-tech', true);
      number('base-fighters', true);
    }
  } else if (calculator === 'ship') {
    const race = choice('race');
    const hulls = HULLS[race - 1];
    const flags = Number(hulls[choice('hull', hulls.length) - 1]);
    choice('engine-tech');
    if (flags & 1 && choice('beam-tech', undefined, 'the hull carries beam weapons') === BEAM_SUB_CHOICE_TECH) {
      choice('beam-choice', undefined, `at tech level ${BEAM_SUB_CHOICE_TECH}`);
    }
    if (flags & 2) {
      if (choice('torpedo-tech', undefined, 'the hull has torpedo tubes') === TORPEDO_SUB_CHOICE_TECH) {
        choice('torpedo-choice', undefined, `at tech level ${TORPEDO_SUB_CHOICE_TECH}`);
      }
      // "Would like to build Torps.": y and the number, or n.
      if (given('torpedoes')) {
        prompt('y');
        number('torpedoes');
      } else {
        prompt('n');
      }
    }
  }
  return steps;
}

// The case a fragment (location.hash, with its #) holds:
//   null                  when it holds none (no fragment, or # alone);
//   { calculator, steps } the steps to play it, in order: { item: N } picks
//                         item N of the list shown (the main menu's first),
//                         { typed: 'text' } answers the prompt asked;
//   { why }               when it cannot be played: what is wrong, in words.
export function readCase(fragment) {
  const text = fragment.startsWith('#') ? fragment.slice(1) : fragment;
  if (text === '') return null;
  const ask = text.indexOf('?');
  const calculator = ask < 0 ? text : text.slice(0, ask);
  if (!Object.hasOwn(CALCULATORS, calculator)) {
    return { why: `"${calculator.slice(0, LONGEST)}" names no calculator (${Object.keys(CALCULATORS).join(', ')})` };
  }
  try {
    return { calculator, steps: stepsOf(calculator, answersOf(calculator, ask < 0 ? '' : text.slice(ask + 1))) };
  } catch (error) {
    if (error instanceof Unplayable) return { why: error.message };
    throw error;
  }
}

// The keys (KeyboardEvent.key names) that take step where focus (the
// description's, devices/web/description_json.hpp) stands, or null when the
// screen does not ask what the step answers (or has no room for its answer). A list's item is reached by
// the fewer presses of Down or Up (its lists wrap round), then Enter.
export function keysFor(step, focus) {
  if (!focus) return null;
  if (step.item !== undefined) {
    if (focus.kind !== 'item' || step.item > focus.count) return null;
    const down = (step.item - focus.position + focus.count) % focus.count;
    const presses = down <= focus.count - down ? Array(down).fill('ArrowDown') : Array(focus.count - down).fill('ArrowUp');
    return [...presses, 'Enter'];
  }
  if (focus.kind !== 'prompt' || (focus.room > 0 && step.typed.length > focus.room)) return null;
  return [...step.typed, 'Enter'];
}
