// Runs the failure probe (tests/web/failure_probe.cpp, as the web build
// writes it with the page's loader around it) in node and checks what each
// of its runs ended with: a run that fails says why, in the program's words,
// and the next run starts afresh.
//
// node failure_probe.mjs WEB_BUILD   (exits 77 when the probe was not built)
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import vm from 'node:vm';

const file = path.join(process.argv[2] || '', 'probe', 'failure_probe_loaded.js');
if (!process.argv[2] || !fs.existsSync(file)) {
  console.log(`skipped: ${file} was not built (make web)`);
  process.exit(77);
}
const lines = [];
const context = vm.createContext({ TextDecoder, TextEncoder, WebAssembly, atob, performance, console });
vm.runInContext(fs.readFileSync(file, 'utf8'), context, { filename: file });
await context.createOrbitry({ print: (line) => lines.push(line), printErr: (line) => lines.push(`stderr: ${line}`) });
assert.deepEqual(lines, [
  '1|Illegal function call',
  '1|orbitry: too long',
  '7|',
]);
console.log('the three runs ended as they should:', lines.join('; '));
