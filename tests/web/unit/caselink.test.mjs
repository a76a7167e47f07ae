// A case from a link: the fragments the command line writes as the steps
// through the screens, every fragment that cannot be played with its reason,
// against the limits printed from the program (cases.js); and the keys of a
// step where the screen's focus stands.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { keysFor, readCase } from '../../../web/page/caselink.js';
import { CALCULATORS } from '../../../web/page/cases.js';

const typed = (...texts) => texts.map((t) => ({ typed: t }));
const items = (...numbers) => numbers.map((n) => ({ item: n }));

test('no fragment, or # alone, holds no case', () => {
  assert.equal(readCase(''), null);
  assert.equal(readCase('#'), null);
});

test("the command line's links become the menu item, then each list's item and each prompt's answer in order", () => {
  const cases = [
    ['#distance?from=1000,1000&to=1500,1500&warp=9&accelerators=y',
      [...items(4), ...typed('1000', '1000', '1500', '1500', '9', 'y')]],
    // The accelerator question is asked whether or not the link answers it.
    ['#distance?from=0.1,-3&to=16,2500&warp=8.5', [...items(4), ...typed('0.1', '-3', '16', '2500', '8.5', 'n')]],
    ['#tax?rate=10&natives=1e30&colonists=20000&government=5&race=6',
      [...items(2), ...typed('10', '1e30', '20000'), ...items(5, 6)]],
    ['#defense?outposts=18&base-defenses=0', [...items(3), ...typed('18', '0')]],
    // With a starbase its two questions are asked, 0 where the link has none.
    ['#defense?outposts=18&base-defenses=50&base-fighters=20', [...items(3), ...typed('18', '50', '0', '20')]],
    // Outrider Class Scout: beams, no tubes; at beam tech 1 the sub-choice.
    ['#ship?race=1&hull=1&engine-tech=1&beam-tech=1&beam-choice=1', items(1, 1, 1, 1, 1, 1)],
    // Nocturne Class Scout: beams and tubes; at torpedo tech 3 the sub-choice, then y and the count.
    ['#ship?race=1&hull=2&engine-tech=2&beam-tech=2&torpedo-tech=3&torpedo-choice=2&torpedoes=-4',
      [...items(1, 1, 2, 2, 2, 3, 2), ...typed('y', '-4')]],
    ['#ship?race=1&hull=2&engine-tech=2&beam-tech=2&torpedo-tech=5', [...items(1, 1, 2, 2, 2, 5), ...typed('n')]],
    // Medium Deep Space Freighter: neither; what the screens do not ask is left unread.
    ['#ship?race=1&hull=4&engine-tech=3&beam-tech=x&torpedoes=2', items(1, 1, 4, 3)],
    // Escaped characters, blanks and upper-case answers read as the command line reads them.
    ['#distance?from=%31,2&to=3,4&warp=1&accelerators=YES', [...items(4), ...typed('1', '2', '3', '4', '1', 'y')]],
  ];
  for (const [fragment, steps] of cases) {
    assert.deepEqual(readCase(fragment), { calculator: fragment.slice(1).split('?')[0], steps }, fragment);
  }
});

test("what cannot be played is told in words, against the program's own limits", () => {
  const cases = [
    ['#planets?x=1', /"planets" names no calculator \(distance, tax, defense, ship\)/],
    ['#tax?rate=10&natives=1&colonists=1&government=1&race=1&planet=Alpha', /"planet" is not a field of tax/],
    ['#tax?rate=10&rate=11', /rate is given twice/],
    ['#tax?rate', /rate has no answer/],
    ['#tax?rate=%E0%A4%A', /is not a field and its answer/],
    ['#tax?rate=10&natives=1&colonists=1&government=1', /race is missing/],
    ['#tax?rate=101.5&natives=1&colonists=1&government=1&race=1', /rate 101.5 is out of range \(0 to 101\)/],
    ['#tax?rate=-1&natives=1&colonists=1&government=1&race=1', /rate -1 is out of range/],
    ['#tax?rate=10&natives=1,000&colonists=1&government=1&race=1', /natives "1,000" is not a number/],
    ['#tax?rate=10&natives=%26H10&colonists=1&government=1&race=1', /natives "&H10" is not a number/],
    ['#tax?rate=10&natives=1e39&colonists=1&government=1&race=1', /natives "1e39" is too large/],
    ['#tax?rate=10&natives=1&colonists=1&government=10&race=1', /government "10" is not an item of its list \(1 to 9\)/],
    ['#tax?rate=10&natives=1&colonists=1&government=Monarchy&race=1', /government "Monarchy" is not an item/],
    ['#distance?from=3500.5,0&to=0,0&warp=1', /from X 3500.5 is out of range \(-1e\+19 to 3500\)/],
    ['#distance?from=0,0,0&to=0,0&warp=1', /from "0,0,0" is not X,Y/],
    ['#distance?from=0,0&to=0,0&warp=9.1', /warp 9.1 is out of range \(at most 9\)/],
    ['#distance?from=0,0&to=1,1&warp=9&accelerators=maybe', /accelerators "maybe" is not yes or no/],
    ['#defense?outposts=1&base-defenses=1&base-fighters=61', /base-fighters 61 is out of range \(0 to 60\)/],
    ['#defense?outposts=1&base-defenses=1&base-beam-tech=10.5', /base-beam-tech 10.5 is out of range \(0 to 10\)/],
    ['#ship?race=12&hull=1&engine-tech=1', /race "12" is not an item of its list \(1 to 11\)/],
    ['#ship?race=1&hull=21&engine-tech=1', /hull "21" is not an item of its list \(1 to 20\)/],
    ['#ship?race=1&hull=1&engine-tech=1', /beam-tech is missing \(the hull carries beam weapons\)/],
    ['#ship?race=1&hull=1&engine-tech=1&beam-tech=1', /beam-choice is missing \(at tech level 1\)/],
    ['#ship?race=1&hull=2&engine-tech=1&beam-tech=2', /torpedo-tech is missing \(the hull has torpedo tubes\)/],
  ];
  for (const [fragment, why] of cases) {
    const found = readCase(fragment);
    assert.ok(found && found.why, fragment);
    assert.match(found.why, why, fragment);
  }
  // The edges themselves are taken.
  assert.ok(readCase('#tax?rate=101&natives=1&colonists=1&government=9&race=9').steps);
  assert.ok(readCase('#distance?from=3500,-3500&to=0,0&warp=9').steps);
  assert.equal(CALCULATORS.tax.fields.find((f) => f.name === 'rate').high, 101);
});

test("a step's keys: the fewer of Down or Up to the item, then Enter; a prompt's answer typed, then Enter", () => {
  const list = (position, count) => ({ kind: 'item', position, count });
  assert.deepEqual(keysFor({ item: 4 }, list(1, 6)), ['ArrowDown', 'ArrowDown', 'ArrowDown', 'Enter']);
  assert.deepEqual(keysFor({ item: 1 }, list(5, 6)), ['ArrowDown', 'ArrowDown', 'Enter']);  // round the end
  assert.deepEqual(keysFor({ item: 3 }, list(5, 6)), ['ArrowUp', 'ArrowUp', 'Enter']);
  assert.deepEqual(keysFor({ item: 3 }, list(3, 9)), ['Enter']);
  assert.deepEqual(keysFor({ typed: '-4' }, { kind: 'prompt', room: 2 }), ['-', '4', 'Enter']);
  assert.equal(keysFor({ typed: '-40' }, { kind: 'prompt', room: 2 }), null);
  // What the screen does not ask for.
  assert.equal(keysFor({ item: 3 }, { kind: 'prompt' }), null);
  assert.equal(keysFor({ typed: '1' }, list(1, 6)), null);
  assert.equal(keysFor({ item: 7 }, list(1, 6)), null);
  assert.equal(keysFor({ item: 1 }, { kind: 'none' }), null);
});
