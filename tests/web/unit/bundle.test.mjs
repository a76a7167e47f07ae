// The page's modules joined in one scope (web/tools/bundle.mjs): small
// module trees written to a temporary folder, joined, and run, so that a
// wrong rename shows as a wrong value; the part loaded when wanted, run
// once and only when imported, in its own script and in the whole one; and
// the modules the bundler refuses, each named by file and line.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { test } from 'node:test';
import { bundle } from '../../../web/tools/bundle.mjs';

// The files (name -> source) in a fresh folder; returns the folder.
function tree(files) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'orbitry-bundle-'));
  fs.writeFileSync(path.join(dir, 'package.json'), '{"type": "module"}');
  for (const [name, source] of Object.entries(files)) fs.writeFileSync(path.join(dir, name), source);
  return dir;
}

// Joins dir's entry.js (its part late.js, if any, as late-part.js) and runs
// the page's script; returns what it reported, once settled, and the scripts.
async function joined(dir, whole = false) {
  const partNames = new Map([[path.join(dir, 'late.js'), './late-part.js']]);
  const { page, parts } = bundle(path.join(dir, 'entry.js'), { whole, partNames });
  const out = path.join(dir, whole ? 'whole.js' : 'page.js');
  fs.writeFileSync(out, page);
  for (const text of parts.values()) fs.writeFileSync(path.join(dir, 'late-part.js'), text);
  const reported = [];
  globalThis.report = (what) => reported.push(what);
  try {
    await import(`${pathToFileURL(out)}?${Date.now()}`);
    await new Promise((resolve) => setTimeout(resolve, 20));
  } finally {
    delete globalThis.report;
  }
  return { reported, page, parts };
}

test('names that clash, are shadowed or are globals elsewhere keep their meaning in one scope', async () => {
  const dir = tree({
    // A top-level name of its own that other modules' code reads as a global.
    'a.js': `const report = () => 'not the global';
      export const name = 'a';
      export function greet(who) { return report() && \`\${name} greets \${who}\`; }`,
    'b.js': `const name = 'b';
      export const local = () => name;
      export { name as bee };`,
    'side.js': 'report(\'side ran\');',
    'entry.js': `import { name as ay, greet } from './a.js';
      import { local, bee } from './b.js';
      import * as bees from './b.js';
      import './side.js';
      const name = 'entry';
      // A local named as a.js's name, around a use of that name by its alias.
      function shadowed() { const name = 'inner'; return [ay, name]; }
      report(shadowed());
      report({ name, ay, bee });
      report([local(), greet(name), bees.bee, Object.keys(bees).sort()]);
      for (const { name } of [{ name: 'destructured' }]) report(name);`,
  });
  const { reported } = await joined(dir);
  assert.deepEqual(reported, [
    'side ran',
    ['a', 'inner'],
    { name: 'entry', ay: 'a', bee: 'b' },
    ['b', 'a greets entry', 'b', ['bee', 'local']],
    'destructured',
  ]);
});

test('a part imported when wanted runs once, after the page, with the page\'s own modules', async () => {
  const dir = tree({
    'shared.js': `export const counts = { runs: 0 };
      counts.runs++;
      export const bump = () => ++counts.runs;`,
    'only-late.js': `report('only-late ran');
      export const twice = (n) => n * 2;`,
    'late.js': `import { counts, bump } from './shared.js';
      import { twice } from './only-late.js';
      export const late = () => twice(bump());
      export const runsThen = counts.runs;`,
    'entry.js': `import { counts } from './shared.js';
      report('page ran');
      Promise.all([import('./late.js'), import('./late.js')]).then(([one, other]) => {
        report([one === other, one.late(), one.runsThen, counts.runs, Object.keys(one).sort()]);
      });`,
  });
  const expected = ['page ran', 'only-late ran', [true, 4, 1, 2, ['late', 'runsThen']]];
  const asFiles = await joined(dir);
  assert.deepEqual(asFiles.reported, expected);
  assert.doesNotMatch(asFiles.page, /only-late ran/, 'the part is not in the page\'s script');
  assert.match(asFiles.page, /import\("\.\/late-part\.js"\)/);
  assert.doesNotMatch([...asFiles.parts.values()][0], /runs\+\+/, 'the shared module is the page\'s alone');
  const whole = await joined(dir, true);
  assert.deepEqual(whole.reported, expected);
  assert.equal(whole.parts.size, 0);
  assert.doesNotMatch(whole.page, /import\(/);
});

test('what one scope cannot carry stops the build, naming the file and line', () => {
  const cases = [
    [{ 'entry.js': '\nexport default 1;' }, /entry\.js:2: a default export/],
    [{ 'entry.js': 'import x from \'./a.js\';', 'a.js': '' }, /entry\.js:1: imports a default export/],
    [{ 'entry.js': '\n\nexport let n = 1;' }, /entry\.js:3: exports a let/],
    [{ 'entry.js': 'import \'./a.js\';', 'a.js': '\nimport \'./entry.js\';' }, /a\.js:2: an import cycle/],
    [{ 'entry.js': 'import { x } from \'lib\';' }, /entry\.js:1: imports 'lib', not a file of the page/],
    [{ 'entry.js': '\nimport { x } from \'./a.js\';', 'a.js': 'export const y = 1;' }, /entry\.js:2: imports x, which .*a\.js does not export/],
    [{ 'entry.js': 'import \'./gone.js\';' }, /entry\.js:1: imports .*gone\.js, which is not there/],
    [{ 'entry.js': '\nconsole.log(import.meta.url);' }, /entry\.js:2: uses import\.meta/],
    [{ 'entry.js': 'const m = \'./a.js\';\nimport(m);' }, /entry\.js:2: imports a module whose name is computed/],
    [{ 'entry.js': 'import(\'./late.js\');', 'late.js': '\nimport(\'./entry.js\');' }, /late\.js:2: imports a module when wanted/],
  ];
  for (const [files, message] of cases) {
    const dir = tree(files);
    assert.throws(() => bundle(path.join(dir, 'entry.js'), { partNames: new Map([[path.join(dir, 'late.js'), './l.js']]) }),
      message, JSON.stringify(files));
  }
});
