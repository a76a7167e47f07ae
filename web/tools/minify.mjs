// Minifies a JavaScript file with terser (Debian's node-terser): the page's
// script, and the program's loader, which emscripten writes with short lines
// but its own long names. With --module the file is read as an ES module.
// Without terser the file is copied as it is, with a warning.
//
// node minify.mjs [--module] IN OUT
import fs from 'node:fs';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
let terser;
for (const where of ['terser', '/usr/share/nodejs/terser']) {
  try {
    terser = require(where);
    break;
  } catch {
    // looked for in the next place
  }
}
const args = process.argv.slice(2);
const module = args[0] === '--module';
const [from, to] = module ? args.slice(1) : args;
const source = fs.readFileSync(from, 'utf8');
if (terser) {
  const result = await terser.minify(source, { module, ecma: 2020, compress: { passes: 2 }, mangle: true });
  fs.writeFileSync(to, result.code);
} else {
  // The page works the same, only larger: the build goes on.
  console.error(`minify.mjs: ${from} left as it is: terser is missing (Debian package node-terser)`);
  fs.writeFileSync(to, source);
}
