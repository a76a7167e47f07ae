// The JavaScript parser the build's tools read the page's scripts with:
// acorn, as Debian's node-acorn provides it (emscripten depends on it).
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
function load() {
  for (const where of ['acorn', '/usr/share/nodejs/acorn']) {
    try {
      return require(where);
    } catch {
      // the next place
    }
  }
  throw new Error('the page\'s build tools need acorn (Debian package node-acorn)');
}
export const acorn = load();
